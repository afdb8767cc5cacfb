// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "private_scheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

namespace {

// Drives a private CUPS scheduler through a shell script, with one temporary folder shared by the
// socket path, the script calls and the queues' output files. Start() has to succeed before queues
// are added, programs are run against the scheduler or jobs are read. Children find it through
// arguments or their own environment, while PointHere() redirects this process. Script and tool
// failures leave their standard error in m_error. SettledJobs() polls over its own connection, and
// the limit below bounds that polling.
constexpr int kSettleMilliseconds = 60'000;

QString Script()
{
    return QStringLiteral(RAZU_PRIVATE_CUPS);
}

} // namespace

// A short folder: the socket's path must fit in a sockaddr_un.
PrivateScheduler::PrivateScheduler() : m_dir(QStringLiteral("/tmp/razu-cups-XXXXXX")) {}

PrivateScheduler::~PrivateScheduler()
{
    // The body runs before m_dir is destroyed, so the script still gets the path of an existing
    // folder.
    Stop();
}

void PrivateScheduler::Stop()
{
    // The flag makes a second call do nothing, such as the destructor's after an explicit Stop().
    if (m_started)
        QProcess::execute(QStringLiteral("bash"), {Script(), QStringLiteral("stop"), m_dir.path()});
    m_started = false;
}

bool PrivateScheduler::Start()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_dir.errorString();
        return false;
    }
    QProcess script;
    // The size reaches the script only through its environment, so LimitSpool() has no effect on a
    // scheduler already started.
    if (!m_spoolSize.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("RAZU_CUPS_SPOOL_SIZE"), m_spoolSize);
        script.setProcessEnvironment(environment);
    }
    script.start(QStringLiteral("bash"), {Script(), QStringLiteral("start"), m_dir.path(),
                                          QString::number(QCoreApplication::applicationPid())});
    if (!script.waitForFinished(90'000) || script.exitStatus() != QProcess::NormalExit
        || script.exitCode() != 0) {
        m_error = QString::fromLocal8Bit(script.readAllStandardError());
        // The script records the PID before it waits for an answer.
        m_started = QFile::exists(m_dir.filePath(QStringLiteral("cupsd.pid")));
        // m_started may be true although the start failed: Stop() then still ends a scheduler that
        // came up but did not answer in time.
        return false;
    }
    m_started = true;
    return true;
}

bool PrivateScheduler::StartWith(const QStringList& queues, bool withDefault)
{
    if (!Start())
        return false;
    // Only index 0 can become the default: {"A", "B"} gives A as default and B as a plain queue.
    // An empty list adds none and still reaches PointHere().
    for (int i = 0; i < queues.size(); ++i)
        if (!AddQueue(queues[i], withDefault && i == 0))
            return false;
    PointHere();
    return true;
}

QString PrivateScheduler::Socket() const
{
    return m_dir.filePath(QStringLiteral("cups.sock"));
}

void PrivateScheduler::PointHere() const
{
    PointNowhere(Socket());
}

bool PrivateScheduler::KeepUserSetupOut()
{
    static const QTemporaryDir home;
    if (!home.isValid())
        return false;
    // libcups lets these two variables override the server's default printer, which would hide the
    // scheduler's own choice.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    qputenv("HOME", QFile::encodeName(home.path()));
    return true;
}

void PrivateScheduler::PointNowhere(const QString& socket)
{
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
    // libcups keeps the server it read first; this makes it read it again.
    cupsSetServer(nullptr);
}

bool PrivateScheduler::AddQueue(const QString& name, bool makeDefault)
{
    QStringList arguments{QStringLiteral("add-queue"), m_dir.path(), name};
    if (makeDefault)
        arguments << QStringLiteral("default");
    QProcess script;
    script.start(QStringLiteral("bash"), QStringList{Script()} + arguments);
    if (!script.waitForFinished(60'000) || script.exitCode() != 0) {
        m_error = QString::fromLocal8Bit(script.readAllStandardError());
        return false;
    }
    return true;
}

bool PrivateScheduler::AddCountingQueue(const QString& name)
{
    // The order matters: "-E" after "-p" enables the queue and makes it accept jobs, and the queue
    // must exist before "-d" can name it the default.
    return Run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file:///dev/null"), QStringLiteral("-m"), QStringLiteral("raw")})
        && Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name});
}

QString PrivateScheduler::Output(const QString& name) const
{
    return m_dir.filePath(name + QStringLiteral(".pdf"));
}

bool PrivateScheduler::Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the child alone, so this works without PointHere() and leaves this process's server
    // as it is.
    environment.insert(QStringLiteral("CUPS_SERVER"), Socket());
    process.setProcessEnvironment(environment);
    // The administration commands live in sbin, which a user's PATH may lack.
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    process.start(path.isEmpty() ? program : path, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

std::vector<PrivateScheduler::Job> PrivateScheduler::SettledJobs() const
{
    http_t* http = httpConnect2(QFile::encodeName(Socket()).constData(), ippPort(), nullptr,
                                AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 30'000, nullptr);
    std::vector<Job> jobs;
    if (!http)
        return jobs;
    const QDeadlineTimer deadline(kSettleMilliseconds);
    for (;;) {
        cups_job_t* list = nullptr;
        // A null name and a 0 ask for the jobs of all printers and all users. A negative count,
        // returned on error, skips the loop and ends the wait with an empty list.
        const int count = cupsGetJobs2(http, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
        jobs.clear();
        bool settled = true;
        for (int i = 0; i < count; ++i) {
            jobs.push_back({list[i].id, QString::fromUtf8(list[i].dest), list[i].state});
            // Only these two states prolong the wait; a held or stopped job counts as settled.
            if (list[i].state == IPP_JSTATE_PENDING || list[i].state == IPP_JSTATE_PROCESSING)
                settled = false;
        }
        cupsFreeJobs(count, list);
        // Tested after a full pass, so even an expired deadline returns one complete snapshot.
        if (settled || deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    httpClose(http);
    return jobs;
}

std::vector<int> PrivateScheduler::CompletedJobsOn(const QString& printer) const
{
    std::vector<int> ids;
    // Canceled and aborted jobs are settled too, but are left out here.
    for (const Job& job : SettledJobs())
        if (job.printer == printer && job.state == IPP_JSTATE_COMPLETED)
            ids.push_back(job.id);
    return ids;
}

QByteArray RunTool(const QString& program, const QStringList& arguments, QString* failure)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *failure = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
                   + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    // Cleared on success, so a caller can tell a tool that printed nothing from one that failed.
    failure->clear();
    return process.readAllStandardOutput();
}
