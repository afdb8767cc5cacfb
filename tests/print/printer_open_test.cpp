// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// A chosen printer that cannot be opened, in a process of its own: Qt's
// print support is kept out of reach by emptying the plugin paths before it
// is first loaded, which is possible only once per process.

#include "fixture_window.h"
#include "print_attempt.h"
#include "printer_errors.h"
#include "private_scheduler.h"

#include <QtTest>

class PrinterOpenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printerThatCannotBeOpenedStaysChosen();

};

void PrinterOpenTest::initTestCase()
{
    QVERIFY(PrivateScheduler::KeepUserSetupOut());
}

void PrinterOpenTest::printerThatCannotBeOpenedStaysChosen()
{
    const QString chosen = QStringLiteral("RAZU_PDF");
    const QString other = QStringLiteral("OTHER");
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({chosen, other}), qPrintable(scheduler.Error()));
    FixtureWindow window;
    razu::Printer printer;

    const QStringList pluginPaths = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto error = PrintFails<razu::EPrinter>(printer, window);
        QVERIFY(error);
        QCOMPARE(QString::fromUtf8(error->what()), QStringLiteral("Imprimante sélectionnée incorrecte"));
        QCOMPARE(printer.ChosenName(), chosen);
        QVERIFY(!printer.Printing());
    }
    QCOMPARE(scheduler.SettledJobs().size(), size_t(0));

    // The printer stays chosen when the default moves, and the next print
    // opens it.
    QVERIFY2(scheduler.Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), other}),
             qPrintable(scheduler.Error()));
    QCoreApplication::setLibraryPaths(pluginPaths);
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(scheduler.CompletedJobsOn(chosen).size(), size_t(1));
    QCOMPARE(scheduler.CompletedJobsOn(other).size(), size_t(0));
}

QTEST_MAIN(PrinterOpenTest)
#include "printer_open_test.moc"
