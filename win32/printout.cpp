// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "printout.h"

#include "print_job.h"
#include "printed_size.h"
#include "printer_errors.h"
#include "razu.h"
#include "spooler.h"
#include "system_error.h"
#include "window_image.h"

namespace razu {

namespace {

// The printer whose job is under way: the printing system's callback
// carries only the device context.
Printer* g_printing = nullptr;

// The name the printing system gives as its default printer; empty when it
// names none.
std::wstring DefaultPrinterName()
{
    // Asking with no buffer is expected to fail with ERROR_INSUFFICIENT_BUFFER and leave the
    // needed length, terminator included.
    DWORD length = 0;
    if (TheSpooler().GetDefaultPrinterW(nullptr, &length))
        return {};
    DWORD error = GetLastError();
    if (error == ERROR_INSUFFICIENT_BUFFER) {
        std::wstring name(length, L'\0');
        if (TheSpooler().GetDefaultPrinterW(name.data(), &length)) {
            // The length counts the terminating null: for "Office" it is 7, and the string is cut
            // to 6.
            name.resize(length > 0 ? length - 1 : 0);
            return name;
        }
        error = GetLastError();
    }
    if (error == ERROR_FILE_NOT_FOUND)
        return {};
    SetLastError(error);
    ThrowLastError();
}

// Asks twice, first for the buffer size and then for the data. With nothing to list, needed and
// count stay 0 and the loop does not touch the empty buffer.
std::vector<std::wstring> InstalledPrinters()
{
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0;
    DWORD count = 0;
    TheSpooler().EnumPrintersW(flags, nullptr, 4, nullptr, 0, &needed, &count);
    std::vector<std::byte> buffer(needed);
    if (needed > 0
        && !TheSpooler().EnumPrintersW(flags, nullptr, 4, reinterpret_cast<BYTE*>(buffer.data()), needed, &needed, &count))
        ThrowLastError();
    std::vector<std::wstring> names;
    // The buffer holds the records and also the strings they point to, so the names are copied out
    // before it goes.
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        names.emplace_back(printers[i].pPrinterName);
    return names;
}

// The printer's default settings now, or nothing when it gives none.
std::vector<std::byte> DefaultSettings(const std::wstring& name)
{
    HANDLE printer = nullptr;
    if (!TheSpooler().OpenPrinterW(const_cast<wchar_t*>(name.c_str()), &printer, nullptr))
        return {};
    std::vector<std::byte> settings;
    // Mode 0 returns the size to allocate. It covers the driver's private data after the public
    // fields, so sizeof(DEVMODEW) could be too small.
    const LONG size = TheSpooler().DocumentPropertiesW(nullptr, printer, const_cast<wchar_t*>(name.c_str()), nullptr,
                                          nullptr, 0);
    if (size > 0) {
        settings.resize(static_cast<std::size_t>(size));
        if (TheSpooler().DocumentPropertiesW(nullptr, printer, const_cast<wchar_t*>(name.c_str()),
                                reinterpret_cast<DEVMODEW*>(settings.data()), nullptr, DM_OUT_BUFFER)
            != IDOK)
            settings.clear();
    }
    TheSpooler().ClosePrinter(printer);
    return settings;
}

// Compares without regard to case or to the user's locale, so "PDF" and "pdf" are one printer.
bool SameName(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE)
           == CSTR_EQUAL;
}

} // namespace

Printer::Printer() = default;

Printer::~Printer() = default;

Printer& Printer::OfRun()
{
    static Printer printer;
    return printer;
}

// Enumeration and comparison are handed over as functions, not run here. An empty result of
// DefaultSettings is kept, and Open then passes a null DEVMODE, which means the driver's own
// defaults.
void Printer::Choose()
{
    m_settings = DefaultSettings(m_choice.Choose(DefaultPrinterName(), InstalledPrinters, SameName));
}

void Printer::Open()
{
    const auto* settings = m_settings.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(m_settings.data());
    m_surface.reset(CreateDCW(L"WINSPOOL", m_choice.Chosen().c_str(), nullptr, settings));
    if (!m_surface)
        throw EPrinter(kBadPrinter);
}

BOOL CALLBACK Printer::AbortProcedure(HDC /*dc*/, int /*error*/)
{
    if (g_printing != nullptr)
        g_printing->CallJobCallback();
    // Nothing in the program aborts a job.
    return TRUE;
}

// Begins the document and its first page. Either failure clears m_printing before throwing, so
// EndDoc then returns at once.
void Printer::StartJob()
{
    m_printing = true;
    // Set before the abort procedure is installed, as AbortProcedure can find the printer only
    // through it.
    g_printing = this;
    SetAbortProc(m_surface.get(), AbortProcedure);
    // The document has a name, empty: a job without one is refused.
    DOCINFOW document{};
    document.cbSize = sizeof document;
    document.lpszDocName = L"";
    // Cleared so that a failure which sets no code is not reported with the code of some earlier
    // call.
    SetLastError(ERROR_SUCCESS);
    if (StartDocW(m_surface.get(), &document) <= 0) {
        m_printing = false;
        ThrowLastError();
    }
    SetLastError(ERROR_SUCCESS);
    if (StartPage(m_surface.get()) <= 0) {
        // AbortDoc may change the last error, so the reason StartPage failed is kept and put back.
        const DWORD code = GetLastError();
        AbortDoc(m_surface.get());
        m_printing = false;
        SetLastError(code);
        ThrowLastError();
    }
}

int Printer::PageDpiX() const
{
    return GetDeviceCaps(m_surface.get(), LOGPIXELSX);
}

int Printer::PageDpiY() const
{
    return GetDeviceCaps(m_surface.get(), LOGPIXELSY);
}

void Printer::EndDoc()
{
    if (!m_printing)
        return;
    // Its destructor marks the job as over on each way out, thrown errors included.
    struct Over {
        Printer& printer;
        ~Over()
        {
            printer.m_printing = false;
            if (g_printing == &printer)
                g_printing = nullptr;
        }
    } over{*this};
    // A page or document the printing system does not take is not a print.
    SetLastError(ERROR_SUCCESS);
    // The document is ended even when the page was refused, so the job is closed. If both fail,
    // the page's error is the one thrown.
    const bool pageTaken = EndPage(m_surface.get()) > 0;
    const DWORD pageError = GetLastError();
    SetLastError(ERROR_SUCCESS);
    const bool documentTaken = ::EndDoc(m_surface.get()) > 0;
    if (!pageTaken) {
        SetLastError(pageError);
        ThrowLastError();
    }
    if (!documentTaken)
        ThrowLastError();
}

void PrintWindow(Printer& printer, const TForm1& form)
{
    PrintOnePage(printer, [&] {
        // The picture goes before the job ends.
        const WindowImage image(form);
        // For example, 480 window pixels at 96 per inch are 5 inches, which a 600 dpi printer
        // covers with 3000 dots.
        const PixelSize printed =
            PrintedSize(image.Size(), printer.PageDpiX(), printer.PageDpiY(), form.PixelsPerInch());
        StretchDIBits(printer.Canvas(), 0, 0, printed.width, printed.height, 0, 0, image.Size().width,
                      image.Size().height, image.Bits(), &image.Info(), DIB_RGB_COLORS, SRCCOPY);
    });
}

void PrintWindowOnPrinter(TForm1& form)
{
    Printer& printer = Printer::OfRun();
    // A callback already set stays in place and is used as it is; only the one set below is
    // removed afterwards.
    if (printer.HasJobCallback()) {
        PrintWindow(printer, form);
        return;
    }
    // The run's printer outlives the window: the callback that reaches the
    // window goes with this print.
    struct Scoped {
        Printer& printer;
        ~Scoped() { printer.SetJobCallback({}); }
    } scoped{printer};
    printer.SetJobCallback([&form] { form.HandlePendingMessages(); });
    PrintWindow(printer, form);
}

} // namespace razu
