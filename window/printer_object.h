// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "printer_choice.h"

class QPainter;

namespace razu {

// The printer of a run, on the system's printing service (CUPS).
//
// The first lookup of the system's default printer that succeeds chooses
// that printer (printer_choice.h), and its first job opens it with the
// default settings it has at that moment (paper and printable area); both
// are kept for the rest of the run, whatever later happens to the system's
// default printer or to that printer's defaults. A job is one document of one page, drawn at the
// printer's high resolution and handed to the printing system when it
// ends.
class Printer {
public:
    // Called while a finished page is being handed to the printing system;
    // the run's printer handles the window's pending events there.
    using JobCallback = std::function<void()>;

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The printer object of the run: made at the first use, kept until the
    // program ends.
    static Printer& OfRun();

    // Chooses the printer and opens it if that is not done yet, then starts
    // a document and its page. Throws EPrinter (a job is under way, no
    // default printer, the printer cannot be opened) or EOSError (the
    // printing system cannot be asked, or refuses the job); nothing is
    // started then.
    void BeginDoc();

    // The page being drawn, between BeginDoc and EndDoc. Its origin is the
    // top-left corner of the printable area.
    QPainter& Canvas();
    int PageDpiX() const;
    int PageDpiY() const;

    // Ends the page and the document and hands the document to the printing
    // system. The job is over afterwards even when this throws EOSError,
    // which it does when the printing system does not take the document.
    void EndDoc();

    bool Printing() const noexcept { return m_job != nullptr; }

    // The chosen printer's name; empty while none is chosen.
    QString ChosenName() const { return m_choice.Chosen(); }

    void SetJobCallback(JobCallback callback);

private:
    struct Surface {
        QPageLayout layout;
        int resolution;
    };
    struct Job;

    void Choose();
    void Open();
    // Cancels the job and throws why its last request failed.
    [[noreturn]] void Failed();

    PrinterChoice<QString> m_choice;
    std::optional<Surface> m_surface;
    std::unique_ptr<Job> m_job;
    JobCallback m_callback;
};

} // namespace razu
