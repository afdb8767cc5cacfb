// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu_window_driver: the Windows window in a program that another drives
// through its standard streams, one command a line, one answer a line:
//
//   calc TEXT        puts TEXT in the field and presses "Calcul"
//   print            presses "Print"
//   print-twice      presses "Print", and again while the job is under way
//   callback         whether the run's printer keeps a callback: "kept" or
//                    "none"
//   image FILE       writes the window's picture to FILE (binary PPM)
//   size             the window's client size and pixels per inch
//   texts            the field's text and the four results, tab-separated
//   page             the run's printer's pixels per inch and the corner of
//                    its printable area on the paper, in its pixels
//   systemtext CODE  the system's text for an error code
//   objects          the GDI objects, USER objects (the program's
//                    windows) and private bytes the program holds now
//   quit
//
// A press answers "ok", or "box CAPTION<TAB>TEXT" for the message box it
// showed (line breaks in TEXT written as "\n"). The print tests start it
// under Wine beside a private print scheduler.

#include "windows_api.h"

#include <psapi.h>
#include <winternl.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "message_box_watch.h"
#include "printout.h"
#include "system_error.h"
#include "razu.h"
#include "wide_text.h"
#include "window_image.h"

namespace {

using razu::TForm1;

std::string Described(const std::optional<ShownBox>& box)
{
    if (!box)
        return "ok";
    std::string text = razu::Wtf8FromUtf16(razu::Utf16(box->text));
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\\n");
    return "box " + razu::Wtf8FromUtf16(razu::Utf16(box->caption)) + "\t" + text;
}

std::optional<ShownBox> Press(TForm1& form, HWND button)
{
    return WatchForMessageBox([&] {
        SendMessageW(button, BM_CLICK, 0, 0);
        form.HandlePendingMessages();
    });
}

void WriteImage(const TForm1& form, const std::string& path)
{
    const razu::WindowImage image(form);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    std::fprintf(file, "P6\n%d %d\n255\n", image.Size().width, image.Size().height);
    for (int y = 0; y < image.Size().height; ++y)
        for (int x = 0; x < image.Size().width; ++x) {
            const std::uint32_t rgb = image.At(x, y);
            const unsigned char pixel[3] = {static_cast<unsigned char>(rgb >> 16),
                                            static_cast<unsigned char>(rgb >> 8), static_cast<unsigned char>(rgb)};
            std::fwrite(pixel, 1, 3, file);
        }
    std::fclose(file);
}

// Presses "Print", and presses it again from the printing system's callback
// while the first job is under way: the second press's box, then the
// first's answer.
std::string PrintTwice(TForm1& form)
{
    std::optional<std::optional<ShownBox>> second;
    razu::Printer::OfRun().SetJobCallback([&] {
        if (!second)
            second = Press(form, form.Control(razu::Role::Print));
    });
    const std::optional<ShownBox> first = Press(form, form.Control(razu::Role::Print));
    return (second ? Described(*second) : std::string("no callback")) + "\n" + Described(first);
}

// The GDI objects the process holds. Windows counts them itself; Wine 8
// answers 0 there, and keeps them in a per-process handle table that the
// process environment block points at (where Windows keeps its own), whose
// 24-byte entries hold the object's type, 0 once freed. Whether the table
// is read right is checked by a brush made and deleted here: -1 when not.
long GdiObjects()
{
    if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<long>(counted);
    constexpr std::size_t kTableOffset = 0xf8;  // PEB.GdiSharedHandleTable on x64
    constexpr std::size_t kEntries = 0x10000;
    constexpr std::size_t kEntrySize = 24;
    constexpr std::size_t kTypeOffset = 14;  // 0 in a free entry
    const auto* peb = reinterpret_cast<const std::byte*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const auto* table = *reinterpret_cast<const std::byte* const*>(peb + kTableOffset);
    if (table == nullptr)
        return -1;
    const auto count = [&] {
        long live = 0;
        for (std::size_t i = 0; i < kEntries; ++i)
            if (*reinterpret_cast<const volatile std::uint8_t*>(table + i * kEntrySize + kTypeOffset) != 0)
                ++live;
        return live;
    };
    const long before = count();
    HBRUSH probe = CreateSolidBrush(RGB(1, 2, 3));
    const long with = count();
    DeleteObject(probe);
    const long after = count();
    if (with == before + 1 && after == before)
        return after;
    std::cerr << "GDI objects miscounted: " << before << ", " << with << " with a brush, " << after << '\n';
    return -1;
}

// The program's windows, top-level and child: what it holds of USER's.
long UserObjects()
{
    if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS))
        return static_cast<long>(counted);
    long windows = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM counter) -> BOOL {
            auto& n = *reinterpret_cast<long*>(counter);
            ++n;
            EnumChildWindows(
                window, [](HWND, LPARAM c) -> BOOL { return ++*reinterpret_cast<long*>(c), TRUE; }, counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::size_t PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    // Wine leaves PrivateUsage at 0; the committed pages are its
    // PagefileUsage as on Windows.
    return counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
}

} // namespace

int main()
{
    TForm1 form(GetModuleHandleW(nullptr));
    form.Show(SW_SHOWNORMAL);
    form.HandlePendingMessages();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string command = line.substr(0, line.find(' '));
        const std::string argument = line.size() > command.size() ? line.substr(command.size() + 1) : "";
        if (command == "calc") {
            const std::wstring text = razu::Wide(razu::Utf16FromWtf8(argument));
            SetWindowTextW(form.Control(razu::Role::Frequency), text.c_str());
            std::cout << Described(Press(form, form.Control(razu::Role::Calcul))) << std::endl;
        } else if (command == "print") {
            std::cout << Described(Press(form, form.Control(razu::Role::Print))) << std::endl;
        } else if (command == "callback") {
            std::cout << (razu::Printer::OfRun().HasJobCallback() ? "kept" : "none") << std::endl;
        } else if (command == "print-twice") {
            std::cout << PrintTwice(form) << std::endl;
        } else if (command == "image") {
            WriteImage(form, argument);
            std::cout << "ok" << std::endl;
        } else if (command == "size") {
            RECT client{};
            GetClientRect(form.Handle(), &client);
            std::cout << "size " << client.right << ' ' << client.bottom << ' ' << form.PixelsPerInch() << std::endl;
        } else if (command == "texts") {
            const HWND edit = form.Control(razu::Role::Frequency);
            std::wstring field(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
            field.resize(static_cast<std::size_t>(GetWindowTextW(edit, field.data(), static_cast<int>(field.size()))));
            std::cout << razu::Wtf8FromUtf16(razu::Utf16(field));
            for (razu::TLabel* label : {&form.Label(razu::Role::LowerWire), &form.Label(razu::Role::Spacing),
                                        &form.Label(razu::Role::LeftHalf), &form.Label(razu::Role::RightHalf)})
                std::cout << '\t' << razu::Wtf8FromUtf16(label->Caption());
            std::cout << std::endl;
        } else if (command == "page") {
            const HDC printer = razu::Printer::OfRun().Canvas();
            std::cout << "page " << GetDeviceCaps(printer, LOGPIXELSX) << ' ' << GetDeviceCaps(printer, LOGPIXELSY)
                      << ' ' << GetDeviceCaps(printer, PHYSICALOFFSETX) << ' '
                      << GetDeviceCaps(printer, PHYSICALOFFSETY) << std::endl;
        } else if (command == "systemtext") {
            std::cout << razu::SystemErrorText(static_cast<DWORD>(std::stoul(argument))) << std::endl;
        } else if (command == "objects") {
            std::cout << "objects " << GdiObjects() << ' ' << UserObjects() << ' ' << PrivateBytes() << std::endl;
        } else if (command == "quit") {
            break;
        } else {
            std::cout << "unknown command" << std::endl;
        }
        form.HandlePendingMessages();
    }
    return 0;
}
