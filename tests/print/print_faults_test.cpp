// Faults of the printing system while the window is printed: each must end
// in the printer error the user is shown, never in a print reported as
// done, and the program must go on printing once the fault is over.

#include "fixture_window.h"
#include "print_attempt.h"
#include "printer_errors.h"
#include "printer_object.h"
#include "private_scheduler.h"
#include "window_printout.h"

#include <QTemporaryDir>
#include <QtTest>

class PrintFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void schedulerStoppedWhileTheDocumentIsHandedOver();

private:
    QTemporaryDir home_;
};

void PrintFaultsTest::initTestCase()
{
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QVERIFY(home_.isValid());
    qputenv("HOME", QFile::encodeName(home_.path()));
}

void PrintFaultsTest::schedulerStoppedWhileTheDocumentIsHandedOver()
{
    const QString queue = QStringLiteral("RAZU_PDF");
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({queue}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;
    razu::PrintWindow(printer, window, 96);

    // The callback runs between parts of the document on their way to the
    // scheduler: stop it there, before it can answer.
    bool stopped = false;
    printer.SetJobCallback([&] {
        if (!stopped) {
            stopped = true;
            scheduler.Stop();
        }
    });
    const auto error = PrintFails<razu::EOSError>(printer, window);
    QVERIFY(stopped);
    QVERIFY2(error, "a document that never reached the scheduler was reported as printed");
    QCOMPARE(error->Code(), 1282); // IPP's "service unavailable"
    const QString message = QString::fromUtf8(error->what());
    const QString head = QStringLiteral("Erreur système.  Code : 1282.\n");
    QVERIFY2(message.startsWith(head), qPrintable(message));
    QVERIFY2(message.size() > head.size(), "the printing system's text is missing");
    QVERIFY(!printer.Printing());

    // Once a scheduler answers again, the same printer prints.
    printer.SetJobCallback({});
    PrivateScheduler again;
    QVERIFY2(again.StartWith({queue}), qPrintable(again.Error()));
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(again.CompletedJobsOn(queue).size(), size_t(1));
}

QTEST_MAIN(PrintFaultsTest)
#include "print_faults_test.moc"
