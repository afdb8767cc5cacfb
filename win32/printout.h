// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Printing the window on the system's default printer, through the Windows
// printing system (winspool and the printer's device context).

#include <string>
#include <vector>

#include "printer.h"
#include "windows_api.h"

namespace razu {

class TForm1;

// The printer of a run (printer.h) on the Windows printing system: the
// chosen printer's default settings are read when it is chosen, and its
// device context, made from them at the first job, is every job's page.
// The callback, none unless one is set, is the job's abort procedure.
class Printer final : public RunPrinter<HDC, std::wstring> {
public:
    Printer();
    ~Printer();

    // The printer object of the run: made at the first use, kept until the
    // program ends.
    static Printer& OfRun();

    HDC Canvas() override { return m_surface.get(); }
    int PageDpiX() const override;
    int PageDpiY() const override;
    void EndDoc() override;
    bool Printing() const noexcept override { return m_printing; }

private:
    static BOOL CALLBACK AbortProcedure(HDC dc, int error);
    void Choose() override;
    bool Opened() const override { return static_cast<bool>(m_surface); }
    void Open() override;
    void StartJob() override;

    std::vector<std::byte> m_settings; // the chosen printer's DEVMODEW, when it gave one
    DeviceContext m_surface;
    bool m_printing = false;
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
