// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The printer of a run: the one contract of every window's printer object,
// whatever the printing system under it. A window prints through it with
// PrintOnePage (print_job.h).

#include <functional>
#include <utility>

#include "printer_choice.h"
#include "printer_errors.h"

namespace razu {

// The printer of a run, on the platform's printing system. `Painter` is
// what a page is drawn with (QPainter&, HDC), `Name` the printing system's
// text type (QString, std::wstring).
//
// The first lookup of the system's default printer that succeeds chooses
// that printer (printer_choice.h); its first job opens it with the default
// settings it has then (paper and printable area), and every later job is
// drawn on the printer so opened. All of it is kept for the rest of the
// run, whatever later happens to the system's default printer or to that
// printer's settings. A job is one document of one page.
template <class Painter, class Name>
class RunPrinter {
public:
    // Called while a job is handed to the printing system, between its
    // parts: the run's printer handles the window's pending events there.
    using JobCallback = std::function<void()>;

    RunPrinter(const RunPrinter&) = delete;
    RunPrinter& operator=(const RunPrinter&) = delete;

    // Chooses the printer and opens it if that is not done yet, then starts
    // a document and its page. Throws EPrinter (a job is under way, no
    // default printer, the printer cannot be opened) or EOSError (the
    // printing system cannot be asked, or refuses the job); nothing is
    // started then.
    void BeginDoc()
    {
        if (Printing())
            throw EPrinter(kJobUnderWay);
        if (m_choice.Chosen() == Name{})
            Choose();
        if (!Opened())
            Open();
        StartJob();
    }

    // The page being drawn, between BeginDoc and EndDoc. Its origin is the
    // top-left corner of the printable area.
    virtual Painter Canvas() = 0;
    virtual int PageDpiX() const = 0;
    virtual int PageDpiY() const = 0;

    // Ends the page and the document and hands the document to the
    // printing system; nothing when no job is under way. The job is over
    // afterwards even when this throws EOSError, which it does when the
    // printing system does not take the page or the document.
    virtual void EndDoc() = 0;

    // Whether a job is under way: from BeginDoc until EndDoc has handed its
    // document over. A print begun from the job's callback fails.
    virtual bool Printing() const noexcept = 0;

    // The chosen printer's name as the printing system spells it; empty
    // while none is chosen.
    const Name& ChosenName() const { return m_choice.Chosen(); }

    // An empty callback calls nothing.
    void SetJobCallback(JobCallback callback) { m_callback = std::move(callback); }
    bool HasJobCallback() const { return static_cast<bool>(m_callback); }

protected:
    RunPrinter() = default;
    ~RunPrinter() = default;

    // Chooses the printer through m_choice, from the printing system's
    // default printer now. Throws what PrinterChoice::Choose throws, and
    // EOSError when the printing system cannot be asked.
    virtual void Choose() = 0;
    // Whether the chosen printer has been opened.
    virtual bool Opened() const = 0;
    // Opens the chosen printer with its default settings. Throws
    // EPrinter(kBadPrinter) when it cannot be opened.
    virtual void Open() = 0;
    // Starts a document and its page on the opened printer. Throws EOSError
    // when the printing system refuses the job; nothing is started then.
    virtual void StartJob() = 0;

    void CallJobCallback() const
    {
        if (m_callback)
            m_callback();
    }

    PrinterChoice<Name> m_choice;

private:
    JobCallback m_callback;
};

} // namespace razu
