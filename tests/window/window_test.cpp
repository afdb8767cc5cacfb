// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The main window as the user meets it: start state, "Calcul", the error
// box, keys and focus, the frame, themes and what a screen reader reads.

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWindow>

#include <array>
#include <memory>
#include <optional>

#include "case_table.h"
#include "message_box_watch.h"
#include "razu.h"

using razu::TForm1;

namespace {

// Sets LC_ALL while it lives, as a user's regional settings.
class RegionalSettings
{
public:
    // Both members are read from the environment before the body overwrites LC_ALL, so the earlier
    // value is already kept when the new one goes in.
    explicit RegionalSettings(const QByteArray& locale)
        : m_hadOld(qEnvironmentVariableIsSet("LC_ALL")), m_old(qgetenv("LC_ALL"))
    {
        qputenv("LC_ALL", locale);
    }
    // Puts the variable back as it was. All rows run in one process, so a value left behind would
    // change the decimal separator for the tests that follow.
    ~RegionalSettings()
    {
        if (m_hadOld)
            qputenv("LC_ALL", m_old);
        else
            qunsetenv("LC_ALL");
    }

private:
    // Needed beside m_old because qgetenv returns an empty array both for an unset variable and
    // for one set to nothing. The destructor must unset the first and restore the second.
    bool m_hadOld;
    QByteArray m_old;
};

// The order matters: lower wire, spacing, left half, right half. ResultTexts, the corner positions
// in startState and the indices into kResults7100 rely on it, and it must match the order in which
// Texts walks a LongueurTexts. Changing it in one place makes the comparisons pair the wrong
// values.
std::array<razu::TLabel*, 4> ResultLabels(TForm1& form)
{
    return {form.Label(razu::Role::LowerWire), form.Label(razu::Role::Spacing),
            form.Label(razu::Role::LeftHalf), form.Label(razu::Role::RightHalf)};
}

QStringList ResultTexts(TForm1& form)
{
    QStringList texts;
    for (const auto* label : ResultLabels(form))
        texts << label->text();
    return texts;
}

// The size a label must have to fit a text exactly: the text's advance width and the height of one
// line in the label's own font. An empty result label is compared with the size of a single space.
QSize TextSize(const QLabel& label, const QString& text)
{
    const QFontMetrics metrics(label.font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// Replaces the field's whole text, then presses the button with the mouse inside the watcher. The
// press has to be the watched action because a modal box holds it up until the watcher's timer
// closes the box. An empty return means that no box was seen, not that the results changed.
std::optional<ShownBox> Calcul(TForm1& form, const QString& text)
{
    form.Edit(razu::Role::Frequency)->setText(text);
    return WatchForMessageBox([&] { QTest::mouseClick(form.Button(razu::Role::Calcul), Qt::LeftButton); });
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Keeps the order of the table's texts, so the list can be compared directly with ResultTexts.
QStringList Texts(const razu::LongueurTexts& texts)
{
    QStringList list;
    for (const std::string& text : texts.texts)
        list << Text(text);
    return list;
}

// The cases every suite shares (tests/cases/cases.json).
const razu::cases::CaseTable& kCases = razu::cases::Cases();
// What the field holds at the start, and the results it gives.
const razu::cases::CalculCase& kStart = kCases.Calcul("7100");
// Must stay below kCases and kStart: the globals of one source file are initialised from top to
// bottom, and this one reads through both references.
const QStringList kResults7100 = Texts(kStart.metres);

// The user's regional settings that give the row's separator.
QByteArray LocaleWithSeparator(char separator)
{
    // Only a comma selects the French settings. Any other character falls to "C", whose decimal
    // separator is the full stop.
    return separator == ',' ? QByteArray("fr_FR.UTF-8") : QByteArray("C");
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. init and cleanup surround every such run, so each row starts with a fresh
// window in m_form and no results from the row before.
class WindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Waits for the window to be active, because focus and key presses reach its components only
    // then. If the wait fails, Qt Test skips the test function for this run.
    void init()
    {
        m_form = std::make_unique<TForm1>();
        m_form->show();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    // Destroys the window before the next init. There the new window is built before the
    // assignment would release the old one, so without this step two would exist at once and could
    // compete for focus.
    void cleanup() { m_form.reset(); }

    void startState()
    {
        TForm1& form = *m_form;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.windowTitle(), QStringLiteral("***RAZU@VAK***"));
        QCOMPARE(form.size(), QSize(491, 233));
        // The pixel positions and sizes below hold at this density only; at another one the layout
        // is scaled.
        QCOMPARE(form.PixelsPerInch(), 96);

        // Fontconfig does not know Wine's Tahoma: the window found it anyway.
        QCOMPARE(QFontInfo(form.font()).family(), QStringLiteral("Tahoma"));
        QCOMPARE(QFontInfo(form.Edit(razu::Role::Frequency)->font()).family(), QStringLiteral("Tahoma"));
        QVERIFY(QFontInfo(form.Edit(razu::Role::Frequency)->font()).bold());

        QCOMPARE(QApplication::focusWidget(), form.Edit(razu::Role::Frequency));
        QCOMPARE(form.Edit(razu::Role::Frequency)->text(), QStringLiteral("7100"));
        // The whole start text is selected, so the first key typed replaces it.
        QCOMPARE(form.Edit(razu::Role::Frequency)->selectedText(), QStringLiteral("7100"));

        const std::array<QPoint, 4> corners{QPoint(241, 160), QPoint(8, 112), QPoint(136, 40),
                                            QPoint(336, 40)};
        // The corners follow the order of ResultLabels. An empty label still keeps the size of one
        // space instead of shrinking to nothing.
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const razu::TLabel* label = ResultLabels(form)[i];
            QVERIFY(label->text().isEmpty());
            QCOMPARE(label->pos(), corners[i]);
            QCOMPARE(label->size(), TextSize(*label, QStringLiteral(" ")));
        }
        QCOMPARE(form.Label(razu::Role::Unit)->text(), QStringLiteral("KHz"));
        QCOMPARE(form.Label(razu::Role::Unit)->geometry(),
                 QRect(QPoint(400, 98), TextSize(*form.Label(razu::Role::Unit), QStringLiteral("KHz"))));

        const QList<QSize> iconSizes = form.windowIcon().availableSizes();
        // Checks that each size is present, not that the list is exact, so further sizes would not
        // fail here.
        for (const int side : {16, 24, 32, 48, 256})
            QVERIFY2(iconSizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    void calcul_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QStringList>("expected");
        for (const razu::cases::CalculCase& row : kCases.calcul)
            QTest::newRow(row.name.c_str())
                << Text(row.text) << LocaleWithSeparator(row.separator) << Texts(row.metres);
    }
    void calcul()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, locale);
        QFETCH(QStringList, expected);
        TForm1& form = *m_form;
        // The separator is the one in force when the button is pressed, not
        // the one the window started with.
        const RegionalSettings settings(locale);

        // No box may open: each row of this table is a text that can be calculated.
        QVERIFY(!Calcul(form, text));

        QCOMPARE(ResultTexts(form), expected);
        for (const razu::TLabel* label : ResultLabels(form)) {
            QCOMPARE(label->size(), TextSize(*label, label->text()));
            // QRect::right() is the last column inside the rectangle, left + width - 1. The label
            // at 336 may therefore be 155 pixels wide: 336 + 155 - 1 = 490, the last column of a
            // window 491 wide.
            QVERIFY2(label->geometry().right() < 491, qPrintable(label->objectName()));
        }
        QCOMPARE(form.size(), QSize(491, 233));
    }

    // Calculates the wide result first and the narrow one second in the same window, so a label
    // that could only grow would fail. The left edge must stay at 241 both times.
    void resultsWidenAndNarrowLabelsFromTheLeft()
    {
        TForm1& form = *m_form;
        const RegionalSettings settings("C");
        const razu::cases::CalculCase& longer = kCases.Calcul(kCases.wide);
        const razu::cases::CalculCase& shorter = kCases.Calcul(kCases.narrow);
        const QString shorterText = Text(shorter.metres[razu::Longueur::LowerWire]);
        QVERIFY(!Calcul(form, Text(longer.text)));
        QCOMPARE(form.Label(razu::Role::LowerWire)->text(), Text(longer.metres[razu::Longueur::LowerWire]));
        // A copy, taken before the second calculation moves the label on to its new size.
        const QRect wide = form.Label(razu::Role::LowerWire)->geometry();

        QVERIFY(!Calcul(form, Text(shorter.text)));
        const QRect narrow = form.Label(razu::Role::LowerWire)->geometry();
        QCOMPARE(narrow.topLeft(), QPoint(241, 160));
        QCOMPARE(wide.topLeft(), QPoint(241, 160));
        QVERIFY(narrow.width() < wide.width());
        QCOMPARE(narrow.size(), TextSize(*form.Label(razu::Role::LowerWire), shorterText));
        QCOMPARE(form.size(), QSize(491, 233));
    }

    void noTextsLeaveEarlierResults_data()
    {
        QTest::addColumn<QString>("text");
        for (const razu::cases::NoChangeCase& row : kCases.noChange)
            QTest::newRow(row.name.c_str()) << Text(row.text);
    }
    void noTextsLeaveEarlierResults()
    {
        QFETCH(QString, text);
        TForm1& form = *m_form;
        const RegionalSettings settings("C");
        // Fills the labels first. In a new window they are empty, and results left alone could not
        // be told from results that were cleared.
        QVERIFY(!Calcul(form, Text(kStart.text)));

        const std::optional<ShownBox> box = Calcul(form, text);

        // The message is guarded because it reads the box's text, and reading an empty optional is
        // undefined.
        QVERIFY2(!box, box ? qPrintable(box->text) : "");
        QCOMPARE(ResultTexts(form), kResults7100);
    }

    void badTextShowsTheErrorBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        for (const razu::cases::BadTextCase& row : kCases.badText)
            QTest::newRow(row.name.c_str()) << Text(row.text) << Text(row.message);
    }
    void badTextShowsTheErrorBox()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TForm1& form = *m_form;
        const RegionalSettings settings("C");
        QVERIFY(!Calcul(form, Text(kStart.text)));

        const std::optional<ShownBox> box = Calcul(form, text);

        // Ends the test at once when no box was seen, so the lines below may read the optional.
        QVERIFY(box);
        QCOMPARE(box->text, message);
        // Shown as typed: the label holding it never reads it as markup.
        QCOMPARE(box->textFormat, Qt::PlainText);
        QCOMPARE(box->shownText, message);
        // The program file is window_tests.
        QCOMPARE(box->title, QStringLiteral("window_tests"));
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->buttonCount, 1);
        QVERIFY(box->okButton);
        QVERIFY(box->modal);
        QCOMPARE(box->owner, &form);

        // The error leaves both sides as they were: the results of the earlier calculation stay,
        // and the rejected text remains in the field to be corrected.
        QCOMPARE(ResultTexts(form), kResults7100);
        QCOMPARE(form.Edit(razu::Role::Frequency)->text(), text);
        QVERIFY(form.isVisible());
    }

    // Components are given by object name, since the test finds them with findChild. In the field,
    // Return and Enter do nothing, so neither button acts as a default button there.
    void enterAndSpace_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("calculates");
        QTest::addColumn<bool>("prints");
        QTest::newRow("Return in the field") << "EditFr" << int(Qt::Key_Return) << false << false;
        QTest::newRow("Enter in the field") << "EditFr" << int(Qt::Key_Enter) << false << false;
        QTest::newRow("Return on Calcul") << "Button1" << int(Qt::Key_Return) << true << false;
        QTest::newRow("Enter on Calcul") << "Button1" << int(Qt::Key_Enter) << true << false;
        QTest::newRow("Space on Calcul") << "Button1" << int(Qt::Key_Space) << true << false;
        QTest::newRow("Return on Print") << "Button2" << int(Qt::Key_Return) << false << true;
    }
    void enterAndSpace()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, calculates);
        QFETCH(bool, prints);
        TForm1& form = *m_form;
        const RegionalSettings settings("C");
        QWidget* target = form.findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);

        // The tests' print server does not exist (CUPS_SERVER), so a print
        // shows up as its printer error in the window's error box.
        const std::optional<ShownBox> box =
            WatchForMessageBox([&] { QTest::keyClick(target, Qt::Key(key)); });

        // The field holds its start text.
        QCOMPARE(form.Label(razu::Role::LowerWire)->text(), calculates ? kResults7100[0] : QString());
        // Checks both directions: the Print row must raise a box, and a box in any other row is a
        // failure too.
        QCOMPARE(box.has_value(), prints);
        if (box) {
            QCOMPARE(box->title, QStringLiteral("window_tests"));
            QCOMPARE(box->icon, QMessageBox::Critical);
            QVERIFY(!box->text.isEmpty());
        }
    }

    void focusSelectsTheWholeFieldExceptByClick()
    {
        TForm1& form = *m_form;
        form.Edit(razu::Role::Frequency)->setText("3600");
        // Puts the caret between "36" and "00" and drops any selection, so the selection seen
        // after the third Tab can only come from the focus change.
        form.Edit(razu::Role::Frequency)->setCursorPosition(2);
        QVERIFY(!form.Edit(razu::Role::Frequency)->hasSelectedText());

        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Button(razu::Role::Calcul));
        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Button(razu::Role::Print));
        QTest::keyClick(&form, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.Edit(razu::Role::Frequency));
        QCOMPARE(form.Edit(razu::Role::Frequency)->selectedText(), QStringLiteral("3600"));

        // Takes the focus away first, so that the click itself is what brings it back to the
        // field.
        form.Button(razu::Role::Calcul)->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(form.Edit(razu::Role::Frequency), Qt::LeftButton, {},
                          QPoint(5, form.Edit(razu::Role::Frequency)->height() / 2));
        QCOMPARE(QApplication::focusWidget(), form.Edit(razu::Role::Frequency));
        QVERIFY(!form.Edit(razu::Role::Frequency)->hasSelectedText());

        // Typing after a focus by keyboard replaces the text.
        form.Button(razu::Role::Print)->setFocus(Qt::BacktabFocusReason);
        // Two steps back from Print: first to Calcul, then to the field.
        QTest::keyClick(&form, Qt::Key_Backtab);
        QTest::keyClick(&form, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form.Edit(razu::Role::Frequency));
        // Without the selection the digits would be inserted into "3600" rather than take its
        // place.
        QTest::keyClicks(form.Edit(razu::Role::Frequency), "14200");
        QCOMPARE(form.Edit(razu::Role::Frequency)->text(), QStringLiteral("14200"));
    }

    // QLineEdit stops at 32767 characters by default, so 40000 passes only if the field's limit
    // has been raised.
    void fieldTakesAnyLength()
    {
        TForm1& form = *m_form;
        const QString longText(40000, QLatin1Char('7'));
        form.Edit(razu::Role::Frequency)->setText(longText);
        QCOMPARE(form.Edit(razu::Role::Frequency)->text(), longText);
    }

    // A program's own resize stands in for the drag. Equal minimum and maximum sizes hold the
    // window at 491 by 233, while the minimise and maximise buttons stay requested.
    void draggingTheFrameKeepsTheSize()
    {
        TForm1& form = *m_form;
        const QList<QRect> before = ChildGeometries(form);

        form.resize(700, 400);
        QCOMPARE(form.size(), QSize(491, 233));
        // What a window manager is told: the frame cannot take another size.
        QCOMPARE(form.windowHandle()->minimumSize(), QSize(491, 233));
        QCOMPARE(form.windowHandle()->maximumSize(), QSize(491, 233));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(ChildGeometries(form), before);
    }

    // For a result label the name is the number shown and the description says which length it is.
    // The rows take their numbers from kResults7100, so the test must calculate the start text
    // first.
    void screenReaderReadsFieldButtonsAndResults_data()
    {
        QTest::addColumn<QString>("component");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        const auto u = [](const char* text) { return QString::fromUtf8(text); };
        QTest::newRow("EditFr") << "EditFr" << int(QAccessible::EditableText)
                                << u("Fréquence en kilohertz") << QString();
        QTest::newRow("Button1") << "Button1" << int(QAccessible::Button)
                                 << u("Calcul des longueurs") << QString();
        QTest::newRow("Button2") << "Button2" << int(QAccessible::Button)
                                 << u("Print : imprimer la fenêtre") << QString();
        QTest::newRow("LabelLongueurA") << "LabelLongueurA" << int(QAccessible::StaticText)
                                        << kResults7100[0] << u("Longueur du fil inférieur");
        QTest::newRow("LabelLongueurH") << "LabelLongueurH" << int(QAccessible::StaticText)
                                        << kResults7100[1] << u("Écartement entre les deux fils");
        QTest::newRow("LabelLongueursBE")
            << "LabelLongueursBE" << int(QAccessible::StaticText) << kResults7100[2]
            << u("Longueur de la moitié gauche du fil supérieur");
        QTest::newRow("LabelLongueurBE")
            << "LabelLongueurBE" << int(QAccessible::StaticText) << kResults7100[3]
            << u("Longueur de la moitié droite du fil supérieur");
        QTest::newRow("Label1") << "Label1" << int(QAccessible::StaticText) << "KHz"
                                << u("Unité de la fréquence");
    }
    void screenReaderReadsFieldButtonsAndResults()
    {
        QFETCH(QString, component);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        TForm1& form = *m_form;
        const RegionalSettings settings("C");
        QVERIFY(!Calcul(form, Text(kStart.text)));

        // Reached from the window, as a screen reader walks it.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
        QVERIFY(window);
        QAccessibleInterface* found = nullptr;
        // Looks at direct children only and matches by object name. An interface or its object may
        // be null, so both are tested before use.
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            if (child && child->object() && child->object()->objectName() == component)
                found = child;
        }
        QVERIFY(found);
        QCOMPARE(int(found->role()), role);
        QCOMPARE(found->text(QAccessible::Name), name);
        // An empty description in a row means "not checked", not "must be empty".
        if (!description.isEmpty())
            QCOMPARE(found->text(QAccessible::Description), description);
        QVERIFY(!found->state().invisible);
    }

    void labelsPaintTheirColourOnlyWithoutThemes_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QColor>("underEmptyLabel");
        QTest::newRow("Fusion, themed") << "Fusion" << QColor(153, 255, 255);
        QTest::newRow("Windows, classic") << "Windows" << QColor(0, 255, 255);
    }
    void labelsPaintTheirColourOnlyWithoutThemes()
    {
        QFETCH(QString, style);
        QFETCH(QColor, underEmptyLabel);
        // Kept by name, because setStyle deletes the style it replaces and a pointer to it would
        // dangle.
        const QString original = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(style));
        // A window of its own: m_form was created in init, under the original style, and would not
        // show the effect of the row's style.
        TForm1 form;
        // Decided at creation: a later change of style changes nothing.
        QApplication::setStyle(QStyleFactory::create(original));

        const QImage image = form.grab().toImage();
        for (const razu::TLabel* label : ResultLabels(form)) {
            // The labels are empty, so no glyph covers the centre: the pixel is either the label's
            // own colour or the diagram behind it.
            const QPoint inside = label->geometry().center();
            QCOMPARE(image.pixelColor(inside), underEmptyLabel);
        }
        // Outside the labels the diagram's sky shows either way.
        QCOMPARE(image.pixelColor(300, 20), QColor(153, 255, 255));
    }

    // Run at device pixel ratios 1.5 and 2 too (QT_SCALE_FACTOR): the
    // diagram is enlarged pixel by pixel, never blurred.
    void diagramStaysSharp()
    {
        TForm1& form = *m_form;
        QSet<QRgb> pictureColours;
        const QImage& picture = form.Image(razu::Role::Picture)->image();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pictureColours.insert(picture.pixel(x, y));

        // Left of the field and the buttons, where only the picture and the
        // empty, transparent result labels are.
        const QImage shot = form.grab(QRect(0, 0, 300, 233)).toImage();
        // Confirms that the shot was taken at the screen's scale. The loops below then visit
        // device pixels, 600 by 466 at ratio 2, not the 300 by 233 of the grabbed area.
        QCOMPARE(shot.devicePixelRatio(), form.devicePixelRatioF());
        // Counts pixels whose exact colour does not occur in the picture. Smooth scaling mixes
        // neighbouring colours into new ones, so a blurred diagram gives a count above zero.
        // Calculating beforehand would spoil this, as the edges of the result texts add colours
        // too.
        int foreign = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                foreign += pictureColours.contains(shot.pixel(x, y)) ? 0 : 1;
        QCOMPARE(foreign, 0);
    }

private:
    // Positions are relative to the window. Only direct children are listed, in Qt's child order,
    // so two lists can be compared as long as no child is added, removed or raised in between.
    static QList<QRect> ChildGeometries(const QWidget& form)
    {
        QList<QRect> geometries;
        for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            geometries << child->geometry();
        return geometries;
    }

    // Owns the window under test; null between cleanup and the next init.
    std::unique_ptr<TForm1> m_form;
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
