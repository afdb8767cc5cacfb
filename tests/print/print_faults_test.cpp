// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// Faults of the printing system while the window is printed: each must end
// in the printer error the user is shown, never in a print reported as
// done, and the program must go on printing once the fault is over.

#include "error_display.h"
#include "fixture_window.h"
#include "message_box_watch.h"
#include "print_attempt.h"
#include "printer_errors.h"
#include "printer_object.h"
#include "private_scheduler.h"
#include "razu.h"
#include "window_printout.h"

#include <QtTest>

#include <cups/cups.h>

#include <cerrno>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// What a user sees of the window: its results, its field, where it stands
// and how it looks.
struct Seen {
    QStringList results;
    QString field;
    QRect geometry;
    QImage look;

    explicit Seen(razu::TForm1& form)
        : results{form.Label(razu::Role::LowerWire)->text(), form.Label(razu::Role::Spacing)->text(),
                  form.Label(razu::Role::LeftHalf)->text(), form.Label(razu::Role::RightHalf)->text()},
          field(form.Edit(razu::Role::Frequency)->text()), geometry(form.geometry()),
          look(form.grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
    }
    bool operator==(const Seen&) const = default;
};

std::optional<ShownBox> Click(QAbstractButton* button)
{
    return WatchForMessageBox([&] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Fills a file system up with one file, for as long as it lives.
class Filler {
public:
    bool Fill(const QString& folder)
    {
        m_file.setFileName(folder + QStringLiteral("/filler"));
        if (!m_file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray block(4096, 'x');
        while (m_file.write(block) == block.size() && m_file.flush()) {
        }
        m_file.close();
        return true;
    }
    void MakeRoom() { m_file.remove(); }
    ~Filler() { MakeRoom(); }

private:
    QFile m_file;
};

// The scheduler's jobs as a failure message shows them.
QString Described(const std::vector<PrivateScheduler::Job>& jobs)
{
    QStringList described;
    for (const PrivateScheduler::Job& job : jobs)
        described << QStringLiteral("%1 on %2: state %3").arg(job.id).arg(job.printer).arg(job.state);
    return QStringLiteral("jobs: ") + described.join(QStringLiteral(", "));
}

enum class Fault {
    SchedulerStoppedBetweenPrints,
    SchedulerStoppedDuringAJob,
    QueueDeleted,
    QueueDisabled,
    SpoolFull,
    OutputToAFullDevice,
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class PrintFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void schedulerStoppedWhileTheDocumentIsHandedOver();
    void faultInTheWindow_data();
    void faultInTheWindow();

};

void PrintFaultsTest::initTestCase()
{
    QVERIFY(PrivateScheduler::KeepUserSetupOut());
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
    // The scheduler closed the connection under the document: the system's
    // reason for the write or read that failed.
    const QString fault =
        SystemErrorFault(QString::fromUtf8(error->what()), 1282, SystemTexts({EPIPE, ECONNRESET}));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!printer.Printing());

    // Once a scheduler answers again, the same printer prints.
    printer.SetJobCallback({});
    PrivateScheduler again;
    QVERIFY2(again.StartWith({queue}), qPrintable(again.Error()));
    razu::PrintWindow(printer, window, 96);
    QCOMPARE(again.CompletedJobsOn(queue).size(), size_t(1));
}

void PrintFaultsTest::faultInTheWindow_data()
{
    QTest::addColumn<Fault>("fault");
    // The code of the printer error the box shows; 0 when the printing
    // system takes the job and there is nothing to tell.
    QTest::addColumn<int>("code");
    // The box's second line: one of the texts the printing system or the
    // operating system gives for the fault's cause, in the user's language.
    QTest::addColumn<QStringList>("texts");
    // The scheduler's socket went with it.
    QTest::newRow("scheduler stopped between two prints")
        << Fault::SchedulerStoppedBetweenPrints << 1282 << SystemTexts({ENOENT});
    // The scheduler closed the connection while the document was on its way.
    QTest::newRow("scheduler stopped during a job")
        << Fault::SchedulerStoppedDuringAJob << 1282 << SystemTexts({EPIPE, ECONNRESET});
    // The scheduler's own message, in the user's language where CUPS has a
    // translation (its French catalogue has none for it).
    QTest::newRow("chosen queue deleted")
        << Fault::QueueDeleted << 1030 << QStringList{QStringLiteral("The printer or class does not exist.")};
    // A disabled queue holds the job until it is enabled again.
    QTest::newRow("queue disabled") << Fault::QueueDisabled << 0 << QStringList{};
    // Refused jobs: see window_print_tests.
    // The scheduler cannot store the document: HTTP's "request entity too
    // large", which libcups reports as IPP's "request value too long", with
    // CUPS's text for the HTTP status.
    QTest::newRow("scheduler's disk full")
        << Fault::SpoolFull << 1033
        << QStringList{QString::fromUtf8(httpStatus(HTTP_STATUS_REQUEST_TOO_LARGE))};
    // The printing system takes the job and only its output fails, past
    // anything the program is told: no box, and the program goes on.
    QTest::newRow("queue writing to a full device") << Fault::OutputToAFullDevice << 0 << QStringList{};
    // A scheduler's socket this user may not open: see printout_tests.
}

void PrintFaultsTest::faultInTheWindow()
{
    QFETCH(Fault, fault);
    QFETCH(int, code);
    QFETCH(QStringList, texts);
    const QString queue = QStringLiteral("RAZU_PDF");
    auto scheduler = std::make_unique<PrivateScheduler>();
    if (fault == Fault::SpoolFull) {
        // The spool gets a small file system of its own from the start, so
        // the scheduler keeps every file it wrote when the test fills it.
        if (geteuid() != 0)
            QSKIP("the spool's own file system must be mounted, which needs root");
        scheduler->LimitSpool(QStringLiteral("256k"));
    }
    QVERIFY2(scheduler->StartWith({queue}), qPrintable(scheduler->Error()));

    razu::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!Click(form.Button(razu::Role::Calcul)));
    // A first print, which also chooses the run's printer.
    if (const auto box = Click(form.Button(razu::Role::Print)))
        QFAIL(qPrintable(box->text));
    QCOMPARE(scheduler->CompletedJobsOn(queue).size(), size_t(1));
    const Seen before(form);

    razu::Printer& printer = razu::Printer::OfRun();
    struct RestoreCallback {
        razu::Printer& printer;
        ~RestoreCallback() { printer.SetJobCallback([] { QCoreApplication::processEvents(); }); }
    } restore{printer};
    Filler filler;
    switch (fault) {
    case Fault::SchedulerStoppedBetweenPrints:
        scheduler->Stop();
        break;
    case Fault::SchedulerStoppedDuringAJob:
        printer.SetJobCallback([&, stopped = false]() mutable {
            if (!stopped) {
                stopped = true;
                scheduler->Stop();
            }
            QCoreApplication::processEvents();
        });
        break;
    case Fault::QueueDeleted:
        QVERIFY2(scheduler->Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}),
                 qPrintable(scheduler->Error()));
        break;
    case Fault::QueueDisabled:
        QVERIFY2(scheduler->Run(QStringLiteral("cupsdisable"), {queue}), qPrintable(scheduler->Error()));
        break;
    case Fault::SpoolFull:
        QVERIFY(filler.Fill(scheduler->Spool()));
        break;
    case Fault::OutputToAFullDevice:
        QVERIFY2(scheduler->Run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                                                             QStringLiteral("file:///dev/full")}),
                 qPrintable(scheduler->Error()));
        break;
    }

    const std::optional<ShownBox> box = Click(form.Button(razu::Role::Print));

    if (code == 0) {
        QVERIFY2(!box, qPrintable(box ? box->text : QString()));
    } else {
        QVERIFY2(box, "the fault showed no message");
        const QString fault = SystemErrorFault(box->text, code, texts);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(box->title, razu::ApplicationTitle());
        QCOMPARE(box->icon, QMessageBox::Critical);
        QCOMPARE(box->buttonCount, 1);
    }
    QVERIFY(!printer.Printing());
    QVERIFY(Seen(form) == before);

    // The program goes on: it calculates, and prints once the fault is over.
    form.Edit(razu::Role::Frequency)->setText(QStringLiteral("3600"));
    QVERIFY(!Click(form.Button(razu::Role::Calcul)));
    QCOMPARE(form.Label(razu::Role::LowerWire)->text(), QStringLiteral("39.63m"));
    size_t printed = 1;
    switch (fault) {
    case Fault::SchedulerStoppedBetweenPrints:
    case Fault::SchedulerStoppedDuringAJob:
        scheduler = std::make_unique<PrivateScheduler>();
        QVERIFY2(scheduler->StartWith({queue}), qPrintable(scheduler->Error()));
        printed = 0;
        break;
    case Fault::QueueDeleted:
        QVERIFY2(scheduler->AddQueue(queue, true), qPrintable(scheduler->Error()));
        printed = 0;
        break;
    case Fault::QueueDisabled:
        QVERIFY2(scheduler->Run(QStringLiteral("cupsenable"), {queue}), qPrintable(scheduler->Error()));
        printed = 2; // the held job comes out
        break;
    case Fault::SpoolFull:
        filler.MakeRoom();
        break;
    case Fault::OutputToAFullDevice:
        QVERIFY2(scheduler->Run(QStringLiteral("lpadmin"),
                                {QStringLiteral("-p"), queue, QStringLiteral("-v"),
                                 QStringLiteral("file://") + scheduler->Output(queue)}),
                 qPrintable(scheduler->Error()));
        printed = 2;
        break;
    }
    if (const auto after = Click(form.Button(razu::Role::Print)))
        QFAIL(qPrintable(after->text));
    QVERIFY2(scheduler->CompletedJobsOn(queue).size() == printed + 1,
             qPrintable(Described(scheduler->SettledJobs())));
}

QTEST_MAIN(PrintFaultsTest)
#include "print_faults_test.moc"
