// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

// A private CUPS scheduler started by private_cups.sh in a temporary folder
// and stopped by its PID when the object goes. PointHere() makes this
// process (libcups and Qt's print support alike) use it, as CUPS_SERVER
// does for a program started with it.
class PrivateScheduler {
public:
    struct Job {
        int id;
        QString printer;
        int state; // ipp_jstate_t
    };

    PrivateScheduler();
    ~PrivateScheduler();
    PrivateScheduler(const PrivateScheduler&) = delete;
    PrivateScheduler& operator=(const PrivateScheduler&) = delete;

    // Before Start(): the spool becomes a file system of its own of `size`
    // ("256k"), so that a test can fill it up. Needs root.
    void LimitSpool(const QString& size) { m_spoolSize = size; }
    QString Spool() const { return m_dir.filePath(QStringLiteral("spool")); }

    // False, with the reason in Error(), when the scheduler did not start.
    bool Start();
    // Start() with the given queues, the first of them the default unless
    // `withDefault` is false, and PointHere().
    bool StartWith(const QStringList& queues, bool withDefault = true);
    QString Error() const { return m_error; }
    // Stops the scheduler by its PID and removes its folder.
    void Stop();

    QString Socket() const;
    void PointHere() const;

    // A queue on the generic PDF printer whose pages go to Output(name).
    bool AddQueue(const QString& name, bool makeDefault = false);
    QString Output(const QString& name) const;
    // The default queue, raw, to the null device: its jobs are counted and
    // their pages thrown away, without a filter run for each.
    bool AddCountingQueue(const QString& name);

    // lpadmin, cupsreject and the like, run against this scheduler.
    bool Run(const QString& program, const QStringList& arguments);

    // Every job the scheduler knows, once none is pending or processing any
    // more (or after a bounded wait, with the jobs as they then stand).
    std::vector<Job> SettledJobs() const;
    // The numbers of the settled jobs that were printed on `printer`.
    std::vector<int> CompletedJobsOn(const QString& printer) const;

    // Points this process at a socket where no scheduler answers.
    static void PointNowhere(const QString& socket);

    // Keeps the user's own printing setup (PRINTER, LPDEST, ~/.cups) out of
    // this process: HOME becomes an empty temporary folder, kept until the
    // process ends. False when that folder cannot be made.
    static bool KeepUserSetupOut();

private:
    QTemporaryDir m_dir;
    bool m_started = false;
    QString m_spoolSize;
    QString m_error;
};

// Runs a program (pdfinfo, pdfimages...) and returns its standard output;
// an empty result and a QTest failure message when it fails.
QByteArray RunTool(const QString& program, const QStringList& arguments, QString* failure);
