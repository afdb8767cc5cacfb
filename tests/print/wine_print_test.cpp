// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The Windows window printing under Wine, whose printing system hands its
// jobs to a private CUPS scheduler: the page it gives, and the boxes for a
// missing default printer, a scheduler that stops between two prints, a job
// the scheduler refuses and a print begun while a job is under way.
//
// The window runs in razu_window_driver.exe, which this test starts under
// Wine and drives through its standard streams. RAZU_WINDOWS_BUILD names
// the Windows build folder; WINEPREFIX and DISPLAY, Wine's prefix (with
// Tahoma in its Fonts folder) and an X display.

#include "printed_page.h"
#include "private_scheduler.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString kQueue = QStringLiteral("RAZU_PDF");
const QString kTitle = QStringLiteral("razu_window_driver");

// The Windows window in its own process under Wine.
class Driver {
public:
    bool Start(const QString& schedulerSocket)
    {
        const QString build = qEnvironmentVariable("RAZU_WINDOWS_BUILD");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), schedulerSocket);
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("wine"),
                        {QDir(build).filePath(QStringLiteral("tests/win32/razu_window_driver.exe"))});
        return m_process.waitForStarted(30000);
    }

    ~Driver()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }

    // The answer's lines to a command.
    QStringList Send(const QString& command, int lines = 1)
    {
        m_process.write((command + QLatin1Char('\n')).toUtf8());
        QStringList answer;
        while (answer.size() < lines) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(120000))
                return answer;
            while (m_process.canReadLine() && answer.size() < lines)
                answer << QString::fromUtf8(m_process.readLine()).trimmed();
        }
        return answer;
    }
    QString Ask(const QString& command) { return Send(command).value(0); }

private:
    QProcess m_process;
};

// The window's picture as the driver writes it, from Wine's view of the
// folder.
QImage WindowPicture(Driver& driver, const QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("window.ppm"));
    if (driver.Ask(QStringLiteral("image Z:") + QDir::toNativeSeparators(path)) != QLatin1String("ok"))
        return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// What keeps an answer from being a box with the system error and the
// system's own text for its code; empty when nothing does.
QString SystemErrorFault(Driver& driver, const QString& answer)
{
    static const QRegularExpression pattern(
        QStringLiteral("^box razu_window_driver\tErreur système\\.  Code : (\\d+)\\.\\\\n(.+)$"));
    const QRegularExpressionMatch match = pattern.match(answer);
    if (!match.hasMatch())
        return QStringLiteral("not a system error box: ") + answer;
    const QString systemText = driver.Ask(QStringLiteral("systemtext ") + match.captured(1));
    // The box adds a full stop after a last character above it.
    const QString shown = systemText.isEmpty() || systemText.back() <= QLatin1Char('.')
                              ? systemText
                              : systemText + QLatin1Char('.');
    if (systemText.isEmpty() || match.captured(2) != shown)
        return QStringLiteral("'%1' is not the system's text for %2, '%3'")
            .arg(match.captured(2), match.captured(1), systemText);
    return {};
}

} // namespace

class WinePrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void onePageHoldsTheWindowAtItsSize();
    void noPrinterNoDefault();
    void schedulerStoppedBetweenTwoPrints();
    void refusedJobIsNoPrint();
    void printBegunWhileAJobIsUnderWay();
    void longSessionStaysFlat();

private:
    QTemporaryDir m_folder;
};

void WinePrintTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("RAZU_WINDOWS_BUILD") || qEnvironmentVariableIsEmpty("WINEPREFIX"))
        QFAIL("RAZU_WINDOWS_BUILD and WINEPREFIX must name the Windows build and Wine's prefix");
    QVERIFY(m_folder.isValid());
}

void WinePrintTest::onePageHoldsTheWindowAtItsSize()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({kQueue}), qPrintable(scheduler.Error()));
    Driver driver;
    QVERIFY(driver.Start(scheduler.Socket()));
    QCOMPARE(driver.Ask(QStringLiteral("calc 3600")), QStringLiteral("ok"));
    QCOMPARE(driver.Ask(QStringLiteral("print")), QStringLiteral("ok"));
    // The run's printer outlives any window: the callback that reaches the
    // window goes with the print.
    QCOMPARE(driver.Ask(QStringLiteral("callback")), QStringLiteral("none"));
    // The window as it looked when printed, "Print" having the focus.
    const QImage window = WindowPicture(driver, m_folder);
    QCOMPARE(window.size(), QSize(491, 233));
    const QStringList page = driver.Ask(QStringLiteral("page")).split(QLatin1Char(' '));
    QCOMPARE(page.size(), 5);
    const int dpi = page[1].toInt();
    QCOMPARE(page[2].toInt(), dpi);
    const QPoint printableCorner(page[3].toInt(), page[4].toInt());

    QCOMPARE(scheduler.CompletedJobsOn(kQueue).size(), size_t(1));
    const QString pdf = scheduler.Output(kQueue);
    QString failure;
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages"), &failure), QStringLiteral("1"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // One picture, the window's pixels unchanged, at the size it has on a
    // screen of 96 pixels per inch.
    const std::vector<EmbeddedImage> images = ListImages(pdf, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(images.size(), size_t(1));
    QCOMPARE(images[0].width, 491);
    QCOMPARE(images[0].height, 233);
    QCOMPARE(images[0].xPpi, 96);
    QCOMPARE(images[0].yPpi, 96);
    const QImage stored = ExtractImage(pdf, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(stored.convertToFormat(QImage::Format_RGB32) == window);

    // On the page at the printer's resolution: its corner at the printable
    // area's, its size one multiply-divide per side.
    const QImage rendered = RenderPage(pdf, dpi, QRect(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // Rendering inks the pixels the picture's edges cut: a pixel more on
    // either side at most.
    const QRect ink = InkBox(rendered);
    const QSize printed((491 * dpi + 48) / 96, (233 * dpi + 48) / 96);
    QVERIFY2(qAbs(ink.left() - printableCorner.x()) <= 1 && qAbs(ink.top() - printableCorner.y()) <= 1,
             qPrintable(QStringLiteral("picture at (%1, %2), printable area from (%3, %4)")
                            .arg(ink.left()).arg(ink.top()).arg(printableCorner.x()).arg(printableCorner.y())));
    QVERIFY2(qAbs(ink.width() - printed.width()) <= 2 && qAbs(ink.height() - printed.height()) <= 2,
             qPrintable(QStringLiteral("picture of %1 x %2 dots, %3 x %4 wanted")
                            .arg(ink.width()).arg(ink.height()).arg(printed.width()).arg(printed.height())));
}

// A printing system with no printer names no default one.
void WinePrintTest::noPrinterNoDefault()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({}), qPrintable(scheduler.Error()));
    Driver driver;
    QVERIFY(driver.Start(scheduler.Socket()));
    QCOMPARE(driver.Ask(QStringLiteral("calc 3600")), QStringLiteral("ok"));
    const QString before = driver.Ask(QStringLiteral("texts"));
    QCOMPARE(driver.Ask(QStringLiteral("print")),
             QStringLiteral("box ") + kTitle + QStringLiteral("\tAucune imprimante par défaut sélectionnée."));
    QCOMPARE(driver.Ask(QStringLiteral("texts")), before);
    QVERIFY(scheduler.SettledJobs().empty());
}

void WinePrintTest::schedulerStoppedBetweenTwoPrints()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({kQueue}), qPrintable(scheduler.Error()));
    Driver driver;
    QVERIFY(driver.Start(scheduler.Socket()));
    QCOMPARE(driver.Ask(QStringLiteral("print")), QStringLiteral("ok"));
    QCOMPARE(scheduler.CompletedJobsOn(kQueue).size(), size_t(1));
    scheduler.Stop();

    const QString fault = SystemErrorFault(driver, driver.Ask(QStringLiteral("print")));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The window goes on.
    QCOMPARE(driver.Ask(QStringLiteral("calc 7100")), QStringLiteral("ok"));
}

void WinePrintTest::refusedJobIsNoPrint()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({kQueue}), qPrintable(scheduler.Error()));
    QVERIFY(scheduler.Run(QStringLiteral("cupsreject"), {kQueue}));
    Driver driver;
    QVERIFY(driver.Start(scheduler.Socket()));

    const QString fault = SystemErrorFault(driver, driver.Ask(QStringLiteral("print")));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(scheduler.CompletedJobsOn(kQueue).empty());

    // Once the queue takes jobs again, the same printer prints.
    QVERIFY(scheduler.Run(QStringLiteral("cupsaccept"), {kQueue}));
    QCOMPARE(driver.Ask(QStringLiteral("print")), QStringLiteral("ok"));
    QCOMPARE(scheduler.CompletedJobsOn(kQueue).size(), size_t(1));
}

// The printing system calls back while the page is handed over; the
// window handles a second "Print" there, which fails, and the first job
// still completes.
void WinePrintTest::printBegunWhileAJobIsUnderWay()
{
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.StartWith({kQueue}), qPrintable(scheduler.Error()));
    Driver driver;
    QVERIFY(driver.Start(scheduler.Socket()));
    const QStringList answers = driver.Send(QStringLiteral("print-twice"), 2);
    QCOMPARE(answers, (QStringList{QStringLiteral("box ") + kTitle + QStringLiteral("\tImpression en cours."),
                                   QStringLiteral("ok")}));
    QCOMPARE(scheduler.CompletedJobsOn(kQueue).size(), size_t(1));
}

namespace {

struct Held {
    long gdi = 0;
    long user = 0;
    qint64 privateBytes = 0;
};

// Wine's windows left to themselves, without a window manager's say, for
// as long as this lives: on a bare X display Wine waits two seconds for
// one to answer each closed message box, which a hundred boxes would pay.
class UnmanagedWindows {
public:
    UnmanagedWindows() { Wine({QStringLiteral("add"), kKey, QStringLiteral("/v"), kValue, QStringLiteral("/d"), QStringLiteral("N"), QStringLiteral("/f")}); }
    ~UnmanagedWindows() { Wine({QStringLiteral("delete"), kKey, QStringLiteral("/v"), kValue, QStringLiteral("/f")}); }

private:
    static void Wine(QStringList arguments)
    {
        QProcess reg;
        reg.start(QStringLiteral("wine"), QStringList{QStringLiteral("reg")} + arguments);
        reg.waitForFinished(60000);
    }
    static inline const QString kKey = QStringLiteral("HKCU\\Software\\Wine\\X11 Driver");
    static inline const QString kValue = QStringLiteral("Managed");
};

Held HeldNow(Driver& driver)
{
    const QStringList answer = driver.Ask(QStringLiteral("objects")).split(QLatin1Char(' '));
    if (answer.size() != 4)
        return {-1, -1, -1};
    return {answer[1].toLong(), answer[2].toLong(), answer[3].toLongLong()};
}

} // namespace

// A day's use in one run: 1000 calculations of changing frequencies, 100
// error boxes and 50 prints, in rounds. Once the first rounds have warmed
// the window up, the GDI and USER objects it holds stay the same and its
// memory stops growing; every print reaches the queue. The queue keeps no
// page (a raw queue to a null device): the jobs are counted, and the page
// itself is proven by the tests above.
void WinePrintTest::longSessionStaysFlat()
{
    const QString queue = QStringLiteral("RAZU_COUNT");
    PrivateScheduler scheduler;
    QVERIFY2(scheduler.Start(), qPrintable(scheduler.Error()));
    QVERIFY2(scheduler.AddCountingQueue(queue), qPrintable(scheduler.Error()));
    const UnmanagedWindows unmanaged;
    Driver driver;
    QVERIFY(driver.Start(scheduler.Socket()));

    constexpr int kRounds = 50;
    constexpr int kWarmRounds = 5;
    int calculation = 0;
    int error = 0;
    Held warm;
    std::vector<Held> samples;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < 20; ++i, ++calculation) {
            const QString frequency = QString::number(1500 + (calculation * 7919) % 28000);
            QCOMPARE(driver.Ask(QStringLiteral("calc ") + frequency), QStringLiteral("ok"));
        }
        for (int i = 0; i < 2; ++i, ++error) {
            const QString text = QStringLiteral("%1abc").arg(error);
            QCOMPARE(driver.Ask(QStringLiteral("calc ") + text),
                     QStringLiteral("box ") + kTitle + QStringLiteral("	''") + text
                         + QStringLiteral("'' n'est pas une valeur entière valide."));
        }
        QCOMPARE(driver.Ask(QStringLiteral("print")), QStringLiteral("ok"));
        if (round + 1 == kWarmRounds)
            warm = HeldNow(driver);
        else if (round + 1 > kWarmRounds && (round + 1) % 10 == 0)
            samples.push_back(HeldNow(driver));
    }
    QCOMPARE(calculation, 1000);
    QCOMPARE(error, 100);
    QVERIFY2(warm.gdi > 0, "the GDI objects cannot be counted");
    QVERIFY(warm.user > 0 && warm.privateBytes > 0);
    for (const Held& held : samples) {
        QCOMPARE(held.gdi, warm.gdi);
        QCOMPARE(held.user, warm.user);
    }
    // Memory: the heap may settle a little after the warm-up, but a leak
    // of a picture per print (460 kB) or of a text per calculation grows
    // it steadily.
    const qint64 grown = samples.back().privateBytes - warm.privateBytes;
    QVERIFY2(grown < 512 * 1024, qPrintable(QStringLiteral("grew by %1 bytes once warm").arg(grown)));
    const qint64 lastGrown = samples.back().privateBytes - samples[samples.size() - 2].privateBytes;
    QVERIFY2(lastGrown < 64 * 1024, qPrintable(QStringLiteral("still grew by %1 bytes at the end").arg(lastGrown)));
    qInfo("held once warm: %ld GDI, %ld USER objects, %lld private bytes; at the end %lld",
          warm.gdi, warm.user, warm.privateBytes, samples.back().privateBytes);

    QCOMPARE(driver.Ask(QStringLiteral("calc 3600")), QStringLiteral("ok"));
    QCOMPARE(driver.Ask(QStringLiteral("texts")), QStringLiteral("3600\t39.63m\t12.50m\t19.79m\t19.79m"));
    QCOMPARE(scheduler.CompletedJobsOn(queue).size(), size_t(kRounds));
}

QTEST_GUILESS_MAIN(WinePrintTest)
#include "wine_print_test.moc"
