// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Whatever lands in the frequency field (pasted, dropped, typed through an
// input method) is only ever quoted back in the error box: it must come out
// there as it was typed, never read as markup, never reordered or dropped,
// and the window must go on as before.

#include <QApplication>
#include <QString>
#include <QTest>

#include <memory>
#include <optional>

#include "error_display.h"
#include "error_text.h"
#include "message_box_watch.h"
#include "razu.h"

using razu::TForm1;

namespace {

const QString kTail = QString::fromUtf8("'' n'est pas une valeur entière valide.");

QStringList ResultTexts(const TForm1& form)
{
    return {form.Label(razu::Role::LowerWire)->text(), form.Label(razu::Role::Spacing)->text(),
            form.Label(razu::Role::LeftHalf)->text(), form.Label(razu::Role::RightHalf)->text()};
}

// The message with the typed text set apart: a left-to-right mark, then the
// text between a first-strong isolate and its pop.
QString Isolated(const QString& text)
{
    return QChar(0x200e) + QStringLiteral("''") + QChar(0x2068) + text + QChar(0x2069) + kTail;
}

std::optional<ShownBox> Calcul(TForm1& form, const QString& text)
{
    form.Edit(razu::Role::Frequency)->setText(text);
    return WatchForMessageBox([&] { QTest::mouseClick(form.Button(razu::Role::Calcul), Qt::LeftButton); });
}

} // namespace

class HostileTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("LC_ALL", "C");
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(!Calcul(*m_form, QStringLiteral("7100")));
        m_results = ResultTexts(*m_form);
        m_size = m_form->size();
    }

    void cleanupTestCase() { m_form.reset(); }

    void shownAsTyped_data()
    {
        // isolated: the text can reorder what stands around it, and the box
        // sets it apart (Isolated()).
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isolated");
        QTest::newRow("control characters")
            << QStringLiteral("71\x01" "00\x1b[2J\x7f") + QChar(0x85) + QChar(0x9b) << false;
        QTest::newRow("tab, carriage return, line feed") << QStringLiteral("\t7100\r\n7100") << false;
        QTest::newRow("NUL inside") << QStringLiteral("71") + QChar(0) + QStringLiteral("00") << false;
        QTest::newRow("right-to-left") << QString::fromUtf8("7100 קילוהרץ") << true;
        QTest::newRow("right-to-left first") << QString::fromUtf8("קילוהרץ 7100") << true;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٧١٠٠") << true;
        QTest::newRow("override left open") << QString::fromUtf8("\u202e0017") << true;
        QTest::newRow("isolate left open") << QString::fromUtf8("\u20677100") << true;
        QTest::newRow("combining marks") << QString::fromUtf8("7\u0301\u0302100\u0336") << false;
        QTest::newRow("zero-width and joiners") << QString::fromUtf8("71\u200b00\u200d\ufeff") << false;
        QTest::newRow("outside the BMP") << QString::fromUtf8("7100 \U0001F4E1 \U0001D7D5") << false;
        QTest::newRow("markup and entities")
            << QStringLiteral("<a href=\"file:///etc/passwd\">7100</a><script>x</script>&lt;&#65;")
            << false;
        QTest::newRow("format directives") << QStringLiteral("%s%n%x %1 {0}") << false;
    }

    void shownAsTyped()
    {
        QFETCH(QString, text);
        QFETCH(bool, isolated);
        TForm1& form = *m_form;

        const std::optional<ShownBox> box = Calcul(form, text);

        QVERIFY(box);
        const QString message = isolated ? Isolated(text) : QStringLiteral("''") + text + kTail;
        QCOMPARE(box->text, message);
        QCOMPARE(box->textFormat, Qt::PlainText);
        QCOMPARE(box->shownText, message);
        QCOMPARE(box->buttonCount, 1);
        QCOMPARE(ResultTexts(form), m_results);
        QCOMPARE(form.Edit(razu::Role::Frequency)->text(), text);
        QCOMPARE(form.size(), m_size);
        // The window goes on: the next calculation works.
        QVERIFY(!Calcul(form, QStringLiteral("3600")));
        QCOMPARE(form.Label(razu::Role::LowerWire)->text(), QStringLiteral("39.63m"));
        QVERIFY(!Calcul(form, QStringLiteral("7100")));
    }

    // A box lays its whole text out before it appears: a megabyte would
    // take many seconds. The box shows the start of what was typed and the
    // end of the message around an ellipsis; the field keeps it all.
    void aMegabyteIsShownShortened_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<bool>("isolated");
        QTest::newRow("digits") << QStringLiteral("7") << false;
        QTest::newRow("words") << QStringLiteral("7100 kHz ") << false;
        QTest::newRow("right-to-left") << QString::fromUtf8("קילוהרץ ") << true;
        QTest::newRow("markup") << QStringLiteral("<b>7100</b><br>") << false;
    }

    void aMegabyteIsShownShortened()
    {
        QFETCH(QString, piece);
        QFETCH(bool, isolated);
        QString text;
        while (text.size() < (1 << 20))
            text += piece;
        TForm1& form = *m_form;

        const std::optional<ShownBox> box = Calcul(form, text);

        QVERIFY(box);
        const QString message = isolated ? Isolated(text) : QStringLiteral("''") + text + kTail;
        QCOMPARE(box->text, razu::ShownErrorText(message));
        QVERIFY(box->text.size() <= qsizetype(razu::kLongestShownError));
        QVERIFY(box->text.startsWith(message.left(990)));
        QVERIFY(box->text.endsWith(message.right(990)));
        QCOMPARE(box->text.count(QChar(0x2026)), 1);
        QCOMPARE(box->textFormat, Qt::PlainText);
        QCOMPARE(ResultTexts(form), m_results);
        QCOMPARE(form.Edit(razu::Role::Frequency)->text(), text);
        QCOMPARE(form.size(), m_size);
        QVERIFY(!Calcul(form, QStringLiteral("7100")));
    }

    void shownErrorText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const auto longest = qsizetype(razu::kLongestShownError);
        const qsizetype half = (longest - 1) / 2;
        const QString ellipsis(QChar(0x2026));
        const QString fits(longest, QLatin1Char('7'));
        QTest::newRow("longest shown whole") << fits << fits;
        const QString over = QString(half, QLatin1Char('a')) + QStringLiteral("bc")
                             + QString(half, QLatin1Char('d'));
        QTest::newRow("one more is cut in the middle")
            << over << QString(half, QLatin1Char('a')) + ellipsis + QString(half, QLatin1Char('d'));
        // A letter keeps its accents: the cut moves to before it.
        const QString accented = QString(half - 1, QLatin1Char('a')) + QString::fromUtf8("é̂")
                                 + QString(3000, QLatin1Char('z'));
        QTest::newRow("combining marks stay with their letter")
            << accented << QString(half - 1, QLatin1Char('a')) + ellipsis + QString(half, QLatin1Char('z'));
        // A character outside the BMP is never split into halves.
        const QString emoji = QString::fromUtf8("📡");
        QString pairs = QStringLiteral("a"); // so that the cut falls inside a pair
        while (pairs.size() < 3000)
            pairs += emoji;
        const QString shownPairs = pairs.left(half - 1) + ellipsis + pairs.right(half);
        QTest::newRow("surrogate pairs stay whole") << pairs << shownPairs;
        // One letter with thousands of marks has no boundary to cut at:
        // the cut falls between two marks.
        const QString marks = QStringLiteral("7") + QString(3000, QChar(0x0301));
        QTest::newRow("an endless run of marks")
            << marks << marks.left(half) + ellipsis + marks.right(half);
    }

    void shownErrorText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(razu::ShownErrorText(text), shown);
    }

private:
    std::unique_ptr<TForm1> m_form;
    QStringList m_results;
    QSize m_size;
};

QTEST_MAIN(HostileTextTest)
#include "hostile_text_test.moc"
