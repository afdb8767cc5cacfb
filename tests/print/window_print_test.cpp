// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// "Print" in the program's window, clicked as a user would, through one run
// of the program: the run's printer is made at the first print and kept, so
// the steps below run in order, each on the state the one before left.

#include "case_table.h"
#include "error_display.h"
#include "print_attempt.h"
#include "printer_object.h"
#include "printed_page.h"
#include "private_scheduler.h"
#include "razu.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <memory>

namespace {

struct Box {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Clicks `button` and reads, then closes, the first message box that comes
// up while the click is handled.
Box ClickReadingBox(QAbstractButton* button)
{
    Box box;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown || box.shown)
            return;
        box = {true, shown->text(), shown->windowTitle(), shown->icon()};
        shown->done(QMessageBox::Ok);
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    return box;
}

QStringList Results(const razu::TForm1& form)
{
    return {form.Label(razu::Role::LowerWire)->text(), form.Label(razu::Role::Spacing)->text(),
            form.Label(razu::Role::LeftHalf)->text(), form.Label(razu::Role::RightHalf)->text()};
}

QImage Look(razu::TForm1& form)
{
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class WindowPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void noSchedulerShowsTheSystemError();
    void noDefaultPrinterShowsItsMessage();
    void printBeforeAnyCalculationHasEmptyLabels();
    void printShowsTheWindowAsItIs();
    void printDuringAJobShowsJobUnderWay();
    void refusedJobShowsTheSystemError();

private:
    // The picture on the page the last job printed.
    QImage PrintedPicture();

    QTemporaryDir m_nowhere{QStringLiteral("/tmp/razu-nocups-XXXXXX")};
    PrivateScheduler m_scheduler;
    std::unique_ptr<razu::TForm1> m_form;
    QImage m_beforeCalculation;
};

void WindowPrintTest::initTestCase()
{
    QVERIFY(m_nowhere.isValid());
    QVERIFY(PrivateScheduler::KeepUserSetupOut());
    PrivateScheduler::PointNowhere(m_nowhere.filePath(QStringLiteral("cups.sock")));

    m_form = std::make_unique<razu::TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The page's pixels are compared with the window's own.
    QCOMPARE(m_form->devicePixelRatio(), 1.0);
}

void WindowPrintTest::cleanupTestCase()
{
    m_form.reset();
}

QImage WindowPrintTest::PrintedPicture()
{
    QString failure;
    const QString pdf = m_scheduler.Output(QStringLiteral("RAZU_PDF"));
    const auto images = ListImages(pdf, &failure);
    if (images.size() != 1 || images[0].xPpi != 96 || images[0].yPpi != 96) {
        qWarning("%s: not one picture at 96 pixels per inch %s", qPrintable(pdf), qPrintable(failure));
        return {};
    }
    return ExtractImage(pdf, &failure);
}

void WindowPrintTest::noSchedulerShowsTheSystemError()
{
    const QStringList results = Results(*m_form);
    const Box box = ClickReadingBox(m_form->Button(razu::Role::Print));
    QVERIFY(box.shown);
    // No socket where the scheduler would listen: the system's reason, with
    // the box's full stop.
    const QString fault = SystemErrorFault(box.text, 1282, SystemTexts({ENOENT}));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(box.text.endsWith(QLatin1Char('.')), qPrintable(box.text));
    QCOMPARE(box.title, razu::ApplicationTitle());
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(Results(*m_form), results);
}

void WindowPrintTest::noDefaultPrinterShowsItsMessage()
{
    QVERIFY2(m_scheduler.StartWith({QStringLiteral("RAZU_PDF")}, false), qPrintable(m_scheduler.Error()));
    const Box box = ClickReadingBox(m_form->Button(razu::Role::Print));
    QVERIFY(box.shown);
    QCOMPARE(box.text, QStringLiteral("Aucune imprimante par défaut sélectionnée."));
    QCOMPARE(box.title, razu::ApplicationTitle());
    QCOMPARE(m_scheduler.SettledJobs().size(), size_t(0));
}

void WindowPrintTest::printBeforeAnyCalculationHasEmptyLabels()
{
    QVERIFY2(m_scheduler.Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("RAZU_PDF")}),
             qPrintable(m_scheduler.Error()));
    QCOMPARE(Results(*m_form), QStringList(4, QString()));

    const Box box = ClickReadingBox(m_form->Button(razu::Role::Print));
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(m_scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(1));
    m_beforeCalculation = PrintedPicture();
    // The client area, one picture pixel for each of the window's.
    QCOMPARE(m_beforeCalculation.size(), m_form->size());
    QCOMPARE(m_beforeCalculation, Look(*m_form));
}

void WindowPrintTest::printShowsTheWindowAsItIs()
{
    QTest::mouseClick(m_form->Button(razu::Role::Calcul), Qt::LeftButton);
    // The field's start text, 7100, as the shared cases give it.
    QStringList results;
    for (const std::string& text : razu::cases::Cases().Calcul("7100").metres.texts)
        results << QString::fromStdString(text);
    QCOMPARE(Results(*m_form), results);
    // A frequency typed but not calculated yet shows as it stands.
    m_form->Edit(razu::Role::Frequency)->setText(QStringLiteral("3600"));
    const QRect geometry = m_form->geometry();

    const Box box = ClickReadingBox(m_form->Button(razu::Role::Print));
    QVERIFY2(!box.shown, qPrintable(box.text));
    QCOMPARE(m_scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(2));
    const QImage picture = PrintedPicture();
    QCOMPARE(picture, Look(*m_form));
    // The results are on it, where the first page had empty labels.
    const QRect lowerWire = m_form->Label(razu::Role::LowerWire)->geometry();
    QVERIFY(picture.copy(lowerWire) != m_beforeCalculation.copy(lowerWire));

    QCOMPARE(Results(*m_form), results);
    QCOMPARE(m_form->Edit(razu::Role::Frequency)->text(), QStringLiteral("3600"));
    QCOMPARE(m_form->geometry(), geometry);
}

void WindowPrintTest::printDuringAJobShowsJobUnderWay()
{
    // The first timer to fire does so in the printer's callback, while the
    // page is handed to the printing system.
    bool clickedDuringJob = false;
    QTimer::singleShot(0, m_form.get(), [&] {
        clickedDuringJob = razu::Printer::OfRun().Printing();
        QTest::mouseClick(m_form->Button(razu::Role::Print), Qt::LeftButton);
    });
    const Box box = ClickReadingBox(m_form->Button(razu::Role::Print));
    QVERIFY(clickedDuringJob);
    QVERIFY(box.shown);
    QCOMPARE(box.text, QStringLiteral("Impression en cours."));
    // The first job goes on to its end.
    QCOMPARE(m_scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(3));
    QCOMPARE(PrintedPicture(), Look(*m_form));
}

void WindowPrintTest::refusedJobShowsTheSystemError()
{
    QVERIFY2(m_scheduler.Run(QStringLiteral("cupsreject"), {QStringLiteral("RAZU_PDF")}),
             qPrintable(m_scheduler.Error()));
    const Box box = ClickReadingBox(m_form->Button(razu::Role::Print));
    QVERIFY2(box.shown, "a refused job showed no message");
    QVERIFY2(box.text.startsWith(QStringLiteral("Erreur système.  Code : 1286.\n")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("RAZU_PDF")), qPrintable(box.text));

    QVERIFY2(m_scheduler.Run(QStringLiteral("cupsaccept"), {QStringLiteral("RAZU_PDF")}),
             qPrintable(m_scheduler.Error()));
    const Box after = ClickReadingBox(m_form->Button(razu::Role::Print));
    QVERIFY2(!after.shown, qPrintable(after.text));
    QCOMPARE(m_scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(4));
}

QTEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
