// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The program's window through a day's use in one run: 1000 calculations
// of changing frequencies, 100 error boxes and 50 prints to a private print
// scheduler. Once the first rounds have warmed it up, its heap and its open
// descriptors stay flat, and every print reaches the queue.

#include "private_scheduler.h"
#include "razu.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <malloc.h>

#include <vector>

namespace {

// Clicks `button` and closes the message box that comes up meanwhile; its
// text, empty when none came.
QString ClickClosingBox(QAbstractButton* button)
{
    QString text;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); shown && text.isEmpty()) {
            text = shown->text();
            shown->done(QMessageBox::Ok);
        }
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return text;
}

struct Held {
    qint64 heap = 0;
    qint64 descriptors = 0;
};

Held HeldNow()
{
    const struct mallinfo2 heap = mallinfo2();
    return {static_cast<qint64>(heap.uordblks + heap.hblkhd),
            static_cast<qint64>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size())};
}

} // namespace

class LongSessionTest : public QObject {
    Q_OBJECT

private slots:
    void staysFlat();
};

void LongSessionTest::staysFlat()
{
    QVERIFY(PrivateScheduler::KeepUserSetupOut());
    // The jobs are counted; the page itself is proven by the print tests.
    const QString queue = QStringLiteral("RAZU_COUNT");
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.Start(), qPrintable(scheduler.Error()));
    QVERIFY2(scheduler.AddCountingQueue(queue), qPrintable(scheduler.Error()));
    scheduler.PointHere();

    razu::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    constexpr int kRounds = 50;
    constexpr int kWarmRounds = 5;
    int calculation = 0;
    int error = 0;
    Held warm;
    std::vector<Held> samples;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < 20; ++i, ++calculation) {
            form.Edit(razu::Role::Frequency)->setText(QString::number(1500 + (calculation * 7919) % 28000));
            QVERIFY(ClickClosingBox(form.Button(razu::Role::Calcul)).isEmpty());
        }
        for (int i = 0; i < 2; ++i, ++error) {
            const QString text = QStringLiteral("%1abc").arg(error);
            form.Edit(razu::Role::Frequency)->setText(text);
            QCOMPARE(ClickClosingBox(form.Button(razu::Role::Calcul)),
                     QStringLiteral("''") + text + QStringLiteral("'' n'est pas une valeur entière valide."));
        }
        QCOMPARE(ClickClosingBox(form.Button(razu::Role::Print)), QString());
        if (round + 1 == kWarmRounds)
            warm = HeldNow();
        else if (round + 1 > kWarmRounds && (round + 1) % 10 == 0)
            samples.push_back(HeldNow());
    }
    QCOMPARE(calculation, 1000);
    QCOMPARE(error, 100);
    for (const Held& held : samples)
        QCOMPARE(held.descriptors, warm.descriptors);
    const qint64 grown = samples.back().heap - warm.heap;
    QVERIFY2(grown < 512 * 1024, qPrintable(QStringLiteral("the heap grew by %1 bytes once warm").arg(grown)));
    const qint64 lastGrown = samples.back().heap - samples[samples.size() - 2].heap;
    QVERIFY2(lastGrown < 64 * 1024, qPrintable(QStringLiteral("the heap still grew by %1 bytes at the end").arg(lastGrown)));
    qInfo("held once warm: %lld heap bytes, %lld descriptors; at the end %lld heap bytes", warm.heap,
          warm.descriptors, samples.back().heap);

    form.Edit(razu::Role::Frequency)->setText(QStringLiteral("3600"));
    QVERIFY(ClickClosingBox(form.Button(razu::Role::Calcul)).isEmpty());
    QCOMPARE(form.Label(razu::Role::LowerWire)->text(), QStringLiteral("39.63m"));
    QCOMPARE(scheduler.CompletedJobsOn(queue).size(), size_t(kRounds));
}

QTEST_MAIN(LongSessionTest)
#include "long_session_test.moc"
