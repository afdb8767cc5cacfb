// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The pieces the window is built from: its layout as Qt measures fonts,
// Qt's answers to the error texts' questions, the printout's report and the
// icon.

#include <QFontInfo>
#include <QFontMetrics>
#include <QPixmap>
#include <QTest>

#include <stdexcept>

#include "application_icon.h"
#include "controls.h"
#include "error_display.h"
#include "form_components.h"
#include "print_failure.h"
#include "printer_errors.h"
#include "qt_text_properties.h"
#include "razu.h"
#include "text_properties_cases.h"
#include "window_fonts.h"

class WindowPartsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(razu::ProvideTahoma()); }

    // The window's layout as Qt measures its fonts. With Tahoma at 96
    // pixels per inch nothing moves; otherwise the components scale by the
    // ratio of text heights, Qt's height of a line of Tahoma of 11 pixels
    // (11) being the design one.
    void qtFormLayout_data()
    {
        QTest::addColumn<int>("pixelsPerInch");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("windowFont");
        QTest::addColumn<QRect>("button1");
        QTest::addColumn<QRect>("editFr");
        QTest::addColumn<int>("editFont");
        QTest::addColumn<QPoint>("labelA");
        QTest::addColumn<int>("labelFont");
        QTest::addColumn<int>("unitFont");
        QTest::addColumn<int>("button2Right");

        QTest::newRow("96 dpi, Tahoma: as stored")
            << 96 << "Tahoma" << 11 << QRect(312, 130, 49, 27) << QRect(312, 97, 75, 27) << 16
            << QPoint(241, 160) << 13 << 19 << 416;
        // Font 16.5 -> 17 pixels, text height 17: ratio 17/11. A 13-pixel
        // font is 6.5 -> 7 points, 7 x 17/11 -> 11 points, 22 pixels.
        QTest::newRow("144 dpi, Tahoma")
            << 144 << "Tahoma" << 17 << QRect(482, 201, 76, 42) << QRect(482, 150, 116, 41) << 24
            << QPoint(372, 247) << 22 << 30 << 643;
        // Another font at 96: its text height 13 against 11 scales all,
        // and the buttons reach past the diagram's right edge (491).
        QTest::newRow("96 dpi, DejaVu Sans")
            << 96 << "DejaVu Sans" << 11 << QRect(369, 154, 58, 32) << QRect(369, 115, 88, 31)
            << 19 << QPoint(285, 189) << 16 << 23 << 492;
    }
    void qtFormLayout()
    {
        QFETCH(int, pixelsPerInch);
        QFETCH(QString, family);
        QFETCH(int, windowFont);
        QFETCH(QRect, button1);
        QFETCH(QRect, editFr);
        QFETCH(int, editFont);
        QFETCH(QPoint, labelA);
        QFETCH(int, labelFont);
        QFETCH(int, unitFont);
        QFETCH(int, button2Right);
        QCOMPARE(QFontInfo(razu::DescribedFont(family, 11, false)).family(), family);

        const razu::FormLayout layout = razu::QtFormLayout(pixelsPerInch, family);

        using razu::Role;
        const auto rect = [](const razu::Bounds& b) { return QRect(b.left, b.top, b.width, b.height); };
        QCOMPARE(layout.windowFontHeight, windowFont);
        QCOMPARE(rect(layout[Role::Calcul].bounds), button1);
        QCOMPARE(layout[Role::Print].bounds.Right() - 1, button2Right);
        QCOMPARE(rect(layout[Role::Frequency].bounds), editFr);
        QCOMPARE(layout[Role::Frequency].fontHeight, editFont);
        QCOMPARE(rect(layout[Role::LowerWire].bounds).topLeft(), labelA);
        for (const razu::Longueur longueur : razu::kLongueurs)
            QCOMPARE(layout[razu::LabelOf(longueur)].fontHeight, labelFont);
        QCOMPARE(layout[Role::Unit].fontHeight, unitFont);
        QCOMPARE(rect(layout[Role::Picture].bounds), QRect(0, 0, 491, 233));
    }

    // Qt's Unicode tables answer as the error texts need.
    void qtTextProperties()
    {
        const std::vector<std::string> disagreements =
            text_properties_cases::Disagreements(razu::QtTextProperties());
        QVERIFY2(disagreements.empty(), disagreements.empty() ? "" : disagreements.front().c_str());
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/razu" << "razu";
        QTest::newRow("capitals after the first") << "/opt/RAZU.EXE" << "Razu";
        QTest::newRow("first letter kept") << "/opt/raZU" << "razu";
        QTest::newRow("cut at the first full stop") << "/opt/Razu.v2.bin" << "Razu";
        QTest::newRow("folders ignored") << "/A.B/Calc" << "Calc";
    }
    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(razu::ApplicationTitleFor(path), title);
    }

    // What the printout module reports comes back as the error it threw.
    void printFailureThrownAgain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        using Kind = razu::PrintFailure::Kind;
        QTest::newRow("printer") << int(Kind::Printer) << 0 << "Impression en cours"
                                 << "Impression en cours";
        QTest::newRow("system") << int(Kind::System) << 1282 << "Service Unavailable"
                                << "Erreur système.  Code : 1282.\nService Unavailable";
        QTest::newRow("other") << int(Kind::Other) << 0 << "bad allocation" << "bad allocation";
    }
    void printFailureThrownAgain()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const razu::PrintFailure failure{razu::PrintFailure::Kind(kind), code, text.toStdString()};
        try {
            razu::ThrowReported(failure);
            QFAIL("nothing thrown");
        } catch (const razu::EPrinter& error) {
            QCOMPARE(failure.kind, razu::PrintFailure::Kind::Printer);
            QCOMPARE(QString::fromStdString(error.what()), shown);
        } catch (const razu::EOSError& error) {
            QCOMPARE(failure.kind, razu::PrintFailure::Kind::System);
            QCOMPARE(error.Code(), code);
            QCOMPARE(QString::fromStdString(error.what()), shown);
        } catch (const std::exception& error) {
            QCOMPARE(failure.kind, razu::PrintFailure::Kind::Other);
            QCOMPARE(QString::fromStdString(error.what()), shown);
        }
        razu::ThrowReported({}); // no failure: returns
    }

    // The field skips shaping where its text does not need it (a megabyte of
    // combining marks would otherwise take seconds): what a frequency can be
    // written with looks exactly as shaped text would.
    void fieldShowsNumbersAsShapedTextWould_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << "0123456789";
        QTest::newRow("negative") << "-2147483648";
        QTest::newRow("positive") << "+7100";
        QTest::newRow("decimal separators") << "12,5 12.5";
        QTest::newRow("dollar hexadecimal") << "$1BBC";
        QTest::newRow("0x hexadecimal") << "0x7FFFFFFF";
        QTest::newRow("0X hexadecimal, small letters") << "0X1bbc";
        QTest::newRow("every hexadecimal letter") << "$ABCDEF";
        QTest::newRow("every small hexadecimal letter") << "0xabcdef";
    }
    void fieldShowsNumbersAsShapedTextWould()
    {
        QFETCH(QString, text);
        razu::TForm1 form;
        const QFont unshaped = form.Edit(razu::Role::Frequency)->font();
        QCOMPARE(unshaped.styleStrategy() & QFont::PreferNoShaping, QFont::PreferNoShaping);
        QFont shaped = unshaped;
        shaped.setStyleStrategy(QFont::PreferDefault);

        const auto look = [&](const QFont& font) {
            razu::TEdit field;
            field.setFont(font);
            field.resize(400, form.Edit(razu::Role::Frequency)->height());
            field.setText(text);
            field.setCursorPosition(0);
            return field.grab().toImage();
        };
        QCOMPARE(look(unshaped), look(shaped));
    }

    // Each size asked for comes from the smallest picture that fills it, or
    // the largest, scaled down to fit and never up.
    void applicationIcon_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<int>("source");
        QTest::addColumn<QSize>("given");
        QTest::newRow("exact") << QSize(32, 32) << 32 << QSize(32, 32);
        QTest::newRow("between two") << QSize(20, 20) << 24 << QSize(20, 20);
        QTest::newRow("beyond the largest") << QSize(512, 512) << 256 << QSize(256, 256);
        QTest::newRow("smaller than any") << QSize(8, 8) << 16 << QSize(8, 8);
        QTest::newRow("not square") << QSize(64, 40) << 256 << QSize(40, 40);
    }
    void applicationIcon()
    {
        QFETCH(QSize, asked);
        QFETCH(int, source);
        QFETCH(QSize, given);
        const QIcon icon = razu::ApplicationIcon();
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}}));
        QCOMPARE(icon.actualSize(asked), given);
        const QImage shown = icon.pixmap(asked).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), given);
        QPixmap expected(QStringLiteral(":/razu/icons/%1.png").arg(source));
        QVERIFY(!expected.isNull());
        if (expected.size() != given)
            expected = expected.scaled(given, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(shown, expected.toImage().convertToFormat(QImage::Format_ARGB32));
        // A disabled icon is drawn from the same picture, differently.
        QVERIFY(icon.pixmap(asked, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32)
                != shown);
    }

    // A picture is read only when asked for: an icon whose large picture is
    // missing still gives its small one, and nothing for the large.
    void iconReadsOnlyWhatIsAsked()
    {
        razu::ApplicationIcon(); // the embedded pictures
        const QIcon icon(new razu::LazyIconEngine(
            {{16, QStringLiteral(":/razu/icons/16.png")}, {256, QStringLiteral(":/nowhere.png")}}));
        QCOMPARE(icon.availableSizes().size(), 2);
        QCOMPARE(icon.pixmap(QSize(16, 16)).size(), QSize(16, 16));
        QVERIFY(icon.pixmap(QSize(256, 256)).isNull());
        QVERIFY(!icon.isNull());
        QVERIFY(QIcon(new razu::LazyIconEngine({})).isNull());
    }
};

QTEST_MAIN(WindowPartsTest)
#include "window_parts_test.moc"
