// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Printing the window on the system's default printer, through the Windows
// printing system (winspool and the printer's device context).

#include <functional>
#include <string>
#include <vector>

#include "printer_choice.h"
#include "windows_api.h"

namespace razu {

class TForm1;

// The printer of a run. The first lookup of the system's default printer
// that succeeds chooses that printer (printer_choice.h) with the default
// settings it has at that moment; its drawing surface is opened at the
// first job and used by every later one. All of it is kept for the rest of
// the run, whatever later happens to the system's default printer or to
// that printer's settings.
class Printer {
public:
    // Called by the printing system while a job is under way; the run's
    // printer handles the window's pending messages there.
    using JobCallback = std::function<void()>;

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The printer object of the run: made at the first use, kept until the
    // program ends.
    static Printer& OfRun();

    // Chooses the printer and opens its drawing surface if that is not done
    // yet, then starts a document and its page. Throws EPrinter (a job is
    // under way, no default printer, the printer cannot be opened) or
    // EOSError (the printing system cannot be asked, or refuses the job);
    // nothing is started then.
    void BeginDoc();

    // The page's drawing surface between BeginDoc and EndDoc; its origin is
    // the corner of the printable area.
    HDC Canvas() const { return m_surface.get(); }
    int PageDpiX() const;
    int PageDpiY() const;

    // Ends the page and the document. The job is over afterwards even when
    // this throws EOSError, which it does when the printing system does not
    // take the page or the document.
    void EndDoc();

    bool Printing() const noexcept { return m_printing; }
    const std::wstring& ChosenName() const { return m_choice.Chosen(); }

    void SetJobCallback(JobCallback callback);
    bool HasJobCallback() const { return static_cast<bool>(m_callback); }

private:
    static BOOL CALLBACK AbortProcedure(HDC dc, int error);
    void Choose();
    void Open();

    PrinterChoice<std::wstring> m_choice;
    std::vector<std::byte> m_settings; // the chosen printer's DEVMODEW, when it gave one
    DeviceContext m_surface;
    bool m_printing = false;
    JobCallback m_callback;
};

// Prints the client area of the window on one page: a picture of it as it
// looks now at the size it has on a screen of the window's pixels per inch,
// with its top-left corner at the top-left corner of the printable area.
// Throws EPrinter or EOSError (printer_errors.h); the window is never
// changed.
void PrintWindow(Printer& printer, const TForm1& form);

// PrintWindow on the run's printer. Unless a callback was set before, the
// window's messages are handled while the job is under way, by a callback
// set for this print only.
void PrintWindowOnPrinter(TForm1& form);

} // namespace razu
