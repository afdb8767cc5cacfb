// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The window printout against a real, private CUPS scheduler: the page that
// comes out of the PDF queue is read back with poppler's tools.

#include "fixture_window.h"
#include "ordinary_user.h"
#include "print_attempt.h"
#include "printed_page.h"
#include "printer_errors.h"
#include "printer_object.h"
#include "private_scheduler.h"
#include "window_printout.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

#include <cerrno>
#include <optional>

#include <sys/stat.h>


// Prints a fixture window to queues of a private CUPS scheduler and checks the resulting PDF, the
// job counts, and the errors thrown when a print can't go through. Each test that needs a
// scheduler starts its own, prints through a razu::Printer and then asks the scheduler what
// arrived. A Printer keeps the list of printers and its choice from one print to the next, so
// several tests change the scheduler between prints and use a second Printer to stand for a new
// run of the program.
class PrintoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void printRefusesANonPositiveResolution();

    void pageHoldsTheWindowAtItsSize();
    void pictureStandsAtThePrintableAreasCorner();
    void twoPrintsGiveTwoJobsOnOnePrinter();
    void laterPrintsKeepThePrinterAndItsPaper();
    void printNeverChangesTheWindow();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row built there.
    void unreachableSchedulerGivesTheSystemError_data();
    void unreachableSchedulerGivesTheSystemError();
    void noDefaultPrinter_data();
    void noDefaultPrinter();
    void defaultIsLookedForInTheListOfTheFirstPrint();
    void refusedJobGivesTheSystemError_data();
    void refusedJobGivesTheSystemError();
    void chosenPrinterGone_data();
    void chosenPrinterGone();
    void printBegunDuringAJobFails();

};

// Qt Test calls this before the other slots and skips them all if it fails, so no print is tried
// unless KeepUserSetupOut has succeeded.
void PrintoutTest::initTestCase()
{
    QVERIFY(PrivateScheduler::KeepUserSetupOut());
}

// The printed size's own table of cases is in the shared core's tests.
void PrintoutTest::printRefusesANonPositiveResolution()
{
    FixtureWindow window;
    razu::Printer printer;
    // No scheduler is started here: the exception has to come from the resolution itself, and it
    // must leave the printer without a job in progress.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, razu::PrintWindow(printer, window, 0));
    QVERIFY(!printer.Printing());
}

void PrintoutTest::pageHoldsTheWindowAtItsSize()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({QStringLiteral("RAZU_PDF")}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    razu::Printer printer;
    razu::PrintWindow(printer, window, 96);

    const auto jobs = scheduler.SettledJobs();
    QCOMPARE(jobs.size(), size_t(1));
    // SettledJobs names no queue and shows that there was one job in all; this count shows that it
    // completed on the expected queue.
    QCOMPARE(scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(1));

    const QString pdf = scheduler.Output(QStringLiteral("RAZU_PDF"));
    QString failure;
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages"), &failure), QStringLiteral("1"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // The printer's own default paper (the generic PDF printer's is Letter),
    // not the locale's.
    QVERIFY(PdfInfo(pdf, QStringLiteral("Page size"), &failure).endsWith(QStringLiteral("(letter)")));

    // One picture, of the window's size, shown at 96 pixels per inch as on
    // the screen, and stored losslessly.
    const auto images = ListImages(pdf, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // A failing QCOMPARE leaves the test function, so images[0] is not reached when the list is
    // empty.
    QCOMPARE(images.size(), size_t(1));
    QCOMPARE(QSize(images[0].width, images[0].height), QSize(491, 233));
    QCOMPARE(images[0].xPpi, 96);
    QCOMPARE(images[0].yPpi, 96);
    QCOMPARE(images[0].encoding, QStringLiteral("image"));

    const QImage picture = ExtractImage(pdf, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(picture.size(), QSize(491, 233));
    // The client area from its very first pixel, the window's own drawing,
    // its background, with their colours.
    QCOMPARE(picture.pixelColor(0, 0), FixtureWindow::kTopLeftMark);
    // The last pixel of a 491 x 233 picture is (490, 232); with the mark at (0, 0) it shows that
    // no edge was cut off or shifted.
    QCOMPARE(picture.pixelColor(490, 232), FixtureWindow::kBottomRightMark);
    QCOMPARE(picture.pixelColor(200, 228), FixtureWindow::kGrass);
    QCOMPARE(picture.pixelColor(200, 50), FixtureWindow::kSky);
    // At another ratio the grab has more or fewer pixels than the 491 x 233 picture and could not
    // equal it. The conversion is needed because QImage's comparison also takes the format into
    // account, and ExtractImage returns RGB32.
    if (window.devicePixelRatio() == 1.0) {
        // Every pixel as the window draws itself, the children included.
        QCOMPARE(picture, window.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

void PrintoutTest::pictureStandsAtThePrintableAreasCorner()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({QStringLiteral("RAZU_PDF")}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(1));
    const QString pdf = scheduler.Output(QStringLiteral("RAZU_PDF"));

    // The generic PDF printer's Letter paper has its printable area from
    // 18 pt on the left and 36 pt at the top: (300, 600) at the 1200 dots
    // per inch the page is drawn at. From there the picture spans
    // 6138 x 2913 dots, up to dot 6437 across and 3512 down; everything
    // else is paper.
    QString failure;
    // The 8 x 8 area starts 4 dots before the expected corner on both axes: 300 - 296 = 4 and 600
    // - 596 = 4. Ink must therefore fill just its lower right quarter, and a shift of a single dot
    // changes the box.
    const QImage topLeft = RenderPage(pdf, 1200, QRect(296, 596, 8, 8), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(InkBox(topLeft), QRect(4, 4, 4, 4));
    // One printed pixel is 1200 / 96 = 12.5 dots, so 491 x 233 pixels make 6137.5 x 2912.5 dots,
    // rounded up to 6138 x 2913. The last inked dots, 6437 and 3512, are at offset 3 in this area,
    // which leaves ink in its upper left 4 x 4 dots.
    const QImage bottomRight = RenderPage(pdf, 1200, QRect(6434, 3509, 8, 8), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(InkBox(bottomRight), QRect(0, 0, 4, 4));
}

void PrintoutTest::twoPrintsGiveTwoJobsOnOnePrinter()
{
    PrivateScheduler scheduler;
    // Without a second argument StartWith leaves the first queue as the default, and the tests
    // with two queues rely on that order.
    QVERIFY2(scheduler.StartWith({QStringLiteral("RAZU_PDF"), QStringLiteral("OTHER")}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;
    razu::PrintWindow(printer, window, 96);
    razu::PrintWindow(printer, window, 96);

    const auto jobs = scheduler.SettledJobs();
    QCOMPARE(jobs.size(), size_t(2));
    const auto ids = scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF"));
    QCOMPARE(ids.size(), size_t(2));
    // Two distinct job numbers, with a single page in the output read below, show that the second
    // print was a document of its own and not another page of the first.
    QVERIFY(ids[0] != ids[1]);
    QString failure;
    QCOMPARE(PdfInfo(scheduler.Output(QStringLiteral("RAZU_PDF")), QStringLiteral("Pages"), &failure),
             QStringLiteral("1"));
}

// Tells apart what a Printer keeps from its first print, the queue and its paper, and what a new
// Printer reads afresh. The queue's paper default becomes A4 after the first print, yet the second
// page must still be Letter.
void PrintoutTest::laterPrintsKeepThePrinterAndItsPaper()
{
    const QString chosen = QStringLiteral("RAZU_PDF");
    const QString other = QStringLiteral("OTHER");
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({chosen, other}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(chosen).size(), size_t(1));

    // Another default printer, and other default paper on the first one.
    QVERIFY2(scheduler.Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), other}),
             qPrintable(scheduler.Error()));
    QVERIFY2(scheduler.Run(QStringLiteral("lpadmin"),
                           {QStringLiteral("-p"), chosen, QStringLiteral("-o"), QStringLiteral("PageSize=A4")}),
             qPrintable(scheduler.Error()));

    razu::PrintWindow(printer, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(chosen).size(), size_t(2));
    QCOMPARE(scheduler.CompletedJobsOn(other).size(), size_t(0));
    QString failure;
    QVERIFY(PdfInfo(scheduler.Output(chosen), QStringLiteral("Page size"), &failure)
                .endsWith(QStringLiteral("(letter)")));

    // A new run sees both changes.
    razu::Printer nextRun;
    // The default is now the other queue, so this print goes there and the first queue's count
    // stays at 2.
    razu::PrintWindow(nextRun, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(other).size(), size_t(1));
    // The default has to return to the first queue before the next Printer is used, or its page
    // would land on the other one and say nothing about the A4 setting. That print is the queue's
    // third.
    QVERIFY2(scheduler.Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), chosen}),
             qPrintable(scheduler.Error()));
    razu::Printer runAfter;
    razu::PrintWindow(runAfter, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(chosen).size(), size_t(3));
    QVERIFY(PdfInfo(scheduler.Output(chosen), QStringLiteral("Page size"), &failure)
                .endsWith(QStringLiteral("(A4)")));
}

void PrintoutTest::printNeverChangesTheWindow()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({QStringLiteral("RAZU_PDF")}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The grab is taken after the window is exposed and before the print, so the same grab
    // afterwards shows any change the print made to the window's look, which the geometry and the
    // two texts alone could miss.
    const QImage before = window.grab().toImage();
    const QRect geometry = window.geometry();

    razu::Printer printer;
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(1));

    QCOMPARE(window.geometry(), geometry);
    QCOMPARE(window.label->text(), QStringLiteral("20.12m"));
    QCOMPARE(window.field->text(), QStringLiteral("7100"));
    QCOMPARE(window.grab().toImage(), before);
}

void PrintoutTest::unreachableSchedulerGivesTheSystemError_data()
{
    QTest::addColumn<bool>("socketNotAllowed");
    // The error number whose text the system gives for it.
    QTest::addColumn<int>("reason");
    // No socket where the scheduler would listen.
    QTest::newRow("no scheduler") << false << ENOENT;
    // A scheduler whose socket the system does not let this user open.
    QTest::newRow("socket the user may not open") << true << EACCES;
}

// Both rows must give the same code, 1282, and differ only in the system text that follows it:
// ENOENT for a missing socket, EACCES for one that may not be opened.
void PrintoutTest::unreachableSchedulerGivesTheSystemError()
{
    QFETCH(bool, socketNotAllowed);
    QFETCH(int, reason);
    const QString queue = QStringLiteral("RAZU_PDF");
    QTemporaryDir nowhere(QStringLiteral("/tmp/razu-nocups-XXXXXX"));
    QVERIFY(nowhere.isValid());
    PrivateScheduler scheduler;
    const QByteArray socket = QFile::encodeName(scheduler.Socket());
    // Being optional, it can be ended by hand halfway through the test. As it is declared after
    // the scheduler, it is also destroyed before it when a failed check leaves the function early.
    std::optional<OrdinaryUser> ordinaryUser;
    FixtureWindow window;
    if (socketNotAllowed) {
        QVERIFY2(scheduler.StartWith({queue}), qPrintable(scheduler.Error()));
        // Mode 0 bars ordinary users from connecting, but root ignores file modes. That is why the
        // OrdinaryUser follows, and why InEffect is checked before the print.
        QVERIFY(chmod(socket.constData(), 0) == 0);
        ordinaryUser.emplace();
        QVERIFY2(OrdinaryUser::InEffect(), "no user for whom the socket's mode counts");
    } else {
        // The directory exists but holds no cups.sock, so connecting fails with ENOENT. The
        // scheduler object has not been started at this point.
        PrivateScheduler::PointNowhere(nowhere.filePath(QStringLiteral("cups.sock")));
    }
    razu::Printer printer;

    const auto error = PrintFails<razu::EOSError>(printer, window);
    QVERIFY(error);
    QCOMPARE(error->Code(), 1282); // IPP's "service unavailable"
    const QString fault = SystemErrorFault(QString::fromUtf8(error->what()), 1282, SystemTexts({reason}));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!printer.Printing());
    // The lookup failed before a printer could be picked, unlike in chosenPrinterGone, where the
    // earlier choice outlives the error.
    QVERIFY(printer.ChosenName().isEmpty());

    // Nothing of the failed lookup is kept: once the scheduler can be
    // reached, the same printer object reads the printers and prints.
    ordinaryUser.reset();
    // The mode can be changed only by the socket's owner or root, so the OrdinaryUser has to end
    // first. In the other row the scheduler is started here for the first time.
    if (socketNotAllowed)
        QVERIFY(chmod(socket.constData(), 0777) == 0);
    else
        QVERIFY2(scheduler.StartWith({queue}), qPrintable(scheduler.Error()));
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(queue).size(), size_t(1));
}

void PrintoutTest::noDefaultPrinter_data()
{
    QTest::addColumn<QStringList>("queues");
    QTest::newRow("no printer at all") << QStringList{};
    QTest::newRow("printers, none the default")
        << QStringList{QStringLiteral("RAZU_PDF"), QStringLiteral("OTHER")};
}

// An empty list and a list without a default must end in the same error. The second attempt shows
// that the first left neither a choice nor a job in progress behind.
void PrintoutTest::noDefaultPrinter()
{
    QFETCH(QStringList, queues);
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith(queues, false), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;

    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto error = PrintFails<razu::EPrinter>(printer, window);
        QVERIFY(error);
        QCOMPARE(QString::fromUtf8(error->what()), QStringLiteral("Aucune imprimante par défaut sélectionnée"));
        QVERIFY(!printer.Printing());
        QVERIFY(printer.ChosenName().isEmpty());
    }
    QCOMPARE(scheduler.SettledJobs().size(), size_t(0));
}

// The list of printers is read once and kept even when the print then fails for want of a default,
// while the default is asked for again as long as no printer is chosen. A default that is not in
// the kept list counts as none.
void PrintoutTest::defaultIsLookedForInTheListOfTheFirstPrint()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({QStringLiteral("RAZU_PDF")}, false), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;
    // This failing print is what fixes the list, with RAZU_PDF alone in it; LATER must be added
    // only afterwards.
    QVERIFY(PrintFails<razu::EPrinter>(printer, window));

    // A printer installed after the first print is not in its list, even as
    // the default.
    QVERIFY2(scheduler.AddQueue(QStringLiteral("LATER"), true), qPrintable(scheduler.Error()));
    const auto error = PrintFails<razu::EPrinter>(printer, window);
    QVERIFY(error);
    QCOMPARE(QString::fromUtf8(error->what()), QStringLiteral("Aucune imprimante par défaut sélectionnée"));

    // A default from the list is found.
    QVERIFY2(scheduler.Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("RAZU_PDF")}),
             qPrintable(scheduler.Error()));
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(printer.ChosenName(), QStringLiteral("RAZU_PDF"));

    // A new run finds the later printer.
    QVERIFY2(scheduler.Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("LATER")}),
             qPrintable(scheduler.Error()));
    razu::Printer nextRun;
    razu::PrintWindow(nextRun, window, 96);
    // One job each: RAZU_PDF has the first Printer's only successful print, LATER that of the new
    // run.
    QCOMPARE(scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(1));
    QCOMPARE(scheduler.CompletedJobsOn(QStringLiteral("LATER")).size(), size_t(1));
}

void PrintoutTest::refusedJobGivesTheSystemError_data()
{
    QTest::addColumn<bool>("printedBefore");
    QTest::newRow("at the first print") << false;
    QTest::newRow("at a later print") << true;
}

void PrintoutTest::refusedJobGivesTheSystemError()
{
    QFETCH(bool, printedBefore);
    const QString queue = QStringLiteral("RAZU_PDF");
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({queue}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;
    if (printedBefore)
        razu::PrintWindow(printer, window, 96);
    // The number of jobs expected while the queue refuses, 0 or 1 by row; the print after
    // cupsaccept brings it to 1 or 2.
    const size_t printed = printedBefore ? 1 : 0;

    // cupsreject leaves the queue in place and only makes it turn new jobs away, so the printer
    // can still be found and the error has to come from submitting the job.
    QVERIFY2(scheduler.Run(QStringLiteral("cupsreject"), {queue}), qPrintable(scheduler.Error()));
    const auto error = PrintFails<razu::EOSError>(printer, window);
    QVERIFY2(error, "a refused job was reported as printed");
    // In hexadecimal 1286 is 0x0506 and the 1282 of the other tests is 0x0502, both among IPP's
    // server errors, which start at 0x0500.
    QCOMPARE(error->Code(), 1286); // IPP's "not accepting jobs"
    const QString message = QString::fromUtf8(error->what());
    QVERIFY2(message.startsWith(QStringLiteral("Erreur système.  Code : 1286.\n")), qPrintable(message));
    QVERIFY2(message.contains(queue), qPrintable(message));
    QVERIFY(!printer.Printing());
    QCOMPARE(scheduler.SettledJobs().size(), printed);

    // The printer stays chosen and prints once it takes jobs again.
    QVERIFY2(scheduler.Run(QStringLiteral("cupsaccept"), {queue}), qPrintable(scheduler.Error()));
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(queue).size(), printed + 1);
}

void PrintoutTest::chosenPrinterGone_data()
{
    QTest::addColumn<bool>("schedulerStopped");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("printer removed") << false << 1030 << QStringLiteral("The printer or class does not exist.");
    // Its socket went with it.
    QTest::newRow("scheduler stopped") << true << 1282 << SystemTexts({ENOENT}).constFirst();
}

// The first print succeeds and fixes the choice; then the queue is deleted or the whole scheduler
// stopped. OTHER is there so that, in the first row, a print quietly moved to another queue would
// be noticed.
void PrintoutTest::chosenPrinterGone()
{
    QFETCH(bool, schedulerStopped);
    QFETCH(int, code);
    QFETCH(QString, text);
    const QString queue = QStringLiteral("RAZU_PDF");
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({queue, QStringLiteral("OTHER")}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;
    razu::PrintWindow(printer, window, 96);

    if (schedulerStopped)
        scheduler.Stop();
    else
        QVERIFY2(scheduler.Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}),
                 qPrintable(scheduler.Error()));
    // The second attempt must fail just like the first: the error neither clears the chosen name
    // nor makes the printer look for another one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto error = PrintFails<razu::EOSError>(printer, window);
        QVERIFY2(error, "a print to a printer that is gone was reported as printed");
        QCOMPARE(error->Code(), code);
        const QString message = QString::fromUtf8(error->what());
        const QString head = QStringLiteral("Erreur système.  Code : %1.\n").arg(code);
        QVERIFY2(message.startsWith(head), qPrintable(message));
        // With the heading cut off, the rest must equal the row's text exactly, so nothing may be
        // added after it.
        QCOMPARE(message.mid(head.size()), text);
        QVERIFY(!printer.Printing());
        QCOMPARE(printer.ChosenName(), queue);
    }
}

void PrintoutTest::printBegunDuringAJobFails()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({QStringLiteral("RAZU_PDF")}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;
    std::vector<std::string> nested;
    printer.SetJobCallback([&] {
        // Once an outcome is recorded, further calls do nothing, so the list ends with one entry
        // however often the callback runs during the job.
        if (!nested.empty())
            return;
        try {
            razu::PrintWindow(printer, window, 96);
            nested.push_back("printed");
        } catch (const razu::EPrinter& error) {
            // The inner error is caught here so that it does not pass through the outer print,
            // which has to finish normally.
            nested.push_back(error.what());
        }
    });

    razu::PrintWindow(printer, window, 96);
    QCOMPARE(nested, std::vector<std::string>{"Impression en cours"});
    QVERIFY(!printer.Printing());
    const auto jobs = scheduler.SettledJobs();
    QCOMPARE(jobs.size(), size_t(1));
    QCOMPARE(scheduler.CompletedJobsOn(QStringLiteral("RAZU_PDF")).size(), size_t(1));
    QString failure;
    // One picture in the output shows that the refused inner print drew nothing onto the page of
    // the outer one.
    QCOMPARE(ListImages(scheduler.Output(QStringLiteral("RAZU_PDF")), &failure).size(), size_t(1));
}

// Supplies a main with the application object that widgets such as the fixture window need. The
// moc file is included after it because the Q_OBJECT class is declared in this source and not in a
// header.
QTEST_MAIN(PrintoutTest)
#include "printout_test.moc"
