// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu.exe as a user starts it: its window, a calculation, the error box
// captioned with the program's name, its version, and closing it.
//
//     razu_exe_tests RAZU_EXE

#include <gtest/gtest.h>

#include "windows_api.h"

#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "handlers.h"
#include "message_box_watch.h"
#include "razu_process.h"
#include "razu.h"
#include "window_image.h"

namespace {

// Drives a separate razu.exe process with window messages and checks what it shows and how it
// ends. The fixture starts a new process for each test that uses it, finds the form and its
// controls, and afterwards posts WM_CLOSE and expects exit code 0. The drawing test compares
// screen pixels with a TForm1 built in the test's own process; the version test reads only the
// program file. g_program is the path they share, stored by wmain before the tests run.
std::wstring g_program;

// Sends WM_GETTEXT because GetWindowTextW does not fetch a control's text from another process. At
// most 255 characters come back, as the 256 includes the terminator.
std::wstring TextOf(HWND window)
{
    wchar_t text[256] = {};
    SendMessageW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text));
    return text;
}

// Searches direct children only and returns the first match, or null. A null text matches whatever
// the caption is, so the edit field is found without knowing its contents.
HWND Child(HWND parent, const wchar_t* className, const wchar_t* text = nullptr)
{
    return FindWindowExW(parent, nullptr, className, text);
}

// The window's client area as the screen shows it.
std::vector<std::uint32_t> OnScreen(HWND window, int width, int height)
{
    // The copy is taken from the whole screen's DC, so the client corner must be in screen
    // coordinates. Whatever covers the window there is copied too.
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    BITMAPINFO info{};
    // The negative height makes the bitmap top-down: row 0 is the top row, and pixel (x, y) is at
    // y * width + x.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    const razu::BitmapHandle bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const razu::DeviceContext dc(CreateCompatibleDC(nullptr));
    const razu::Selected selected(dc.get(), bitmap.get());
    const razu::WindowDC screen(nullptr);
    BitBlt(dc.get(), 0, 0, width, height, screen.Get(), corner.x, corner.y, SRCCOPY);
    // GDI may batch drawing calls, so the copy must be completed before the bitmap's memory is
    // read directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> shown(pixels, pixels + width * height);
    // The fourth byte of a 32-bit BI_RGB pixel is no part of its colour; clearing it lets
    // 0xff123456 compare equal to 0x123456.
    for (std::uint32_t& pixel : shown)
        pixel &= 0xffffff;
    return shown;
}

class RazuExeTest : public testing::Test {
protected:
    void SetUp() override
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // The quotes keep a path with spaces together as one argument. CreateProcessW may write to
        // its command line, hence a modifiable string.
        std::wstring commandLine = L"\"" + g_program + L"\"";
        ASSERT_TRUE(CreateProcessW(g_program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   nullptr, &startup, &m_process));
        m_form = WaitForWindow(m_process.dwProcessId, L"TForm1");
        ASSERT_NE(m_form, nullptr) << "razu.exe shows no window";
        m_field = Child(m_form, L"Edit");
        m_calcul = Child(m_form, L"Button", L"Calcul");
        ASSERT_NE(m_field, nullptr);
        ASSERT_NE(m_calcul, nullptr);
    }

    // GoogleTest calls this even when an ASSERT in SetUp failed, so the form and the process may
    // each be missing.
    void TearDown() override
    {
        if (m_form != nullptr)
            PostMessageW(m_form, WM_CLOSE, 0, 0);
        if (m_process.hProcess != nullptr) {
            EXPECT_EQ(WaitForSingleObject(m_process.hProcess, 20000), WAIT_OBJECT_0) << "razu.exe did not end";
            DWORD code = 1;
            GetExitCodeProcess(m_process.hProcess, &code);
            EXPECT_EQ(code, 0u);
            CloseHandle(m_process.hThread);
            CloseHandle(m_process.hProcess);
        }
    }

    // The click is posted, not sent: bad input opens a modal box, and a sent click would not
    // return until that box closed.
    void Calcul(const wchar_t* text)
    {
        SendMessageW(m_field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        PostMessageW(m_calcul, BM_CLICK, 0, 0);
    }

    PROCESS_INFORMATION m_process{};
    HWND m_form = nullptr;
    HWND m_field = nullptr;
    HWND m_calcul = nullptr;
};

TEST_F(RazuExeTest, ShowsItsWindow)
{
    EXPECT_EQ(TextOf(m_form), L"***RAZU@VAK***");
    RECT client{};
    GetClientRect(m_form, &client);
    EXPECT_EQ(client.right, 491);
    EXPECT_EQ(client.bottom, 233);
    EXPECT_EQ(TextOf(m_field), L"7100");
    EXPECT_NE(Child(m_form, L"Button", L"Print"), nullptr);
}

// What razu.exe shows after Calcul, outside its controls, is what a window
// built here draws for the same frequency: the diagram and the four
// results, pixel for pixel.
TEST_F(RazuExeTest, CalculDrawsTheResultsOverTheDiagram)
{
    Calcul(L"3600");
    // The click is handled once razu.exe has answered a message sent after
    // it; what it draws reaches the screen a moment later.
    SendMessageW(m_form, WM_NULL, 0, 0);

    razu::TForm1 here(GetModuleHandleW(nullptr));
    SetWindowTextW(here.Control(razu::Role::Frequency), L"3600");
    razu::Click(here, razu::Role::Calcul);
    // Stops here if the local window did not calculate, since its picture would then be no
    // reference.
    ASSERT_EQ(here.Label(razu::Role::LowerWire).Caption(), u"39.63m");
    const razu::WindowImage drawn(here);

    std::vector<razu::Bounds> controls;
    for (const char* name : {"EditFr", "Button1", "Button2"})
        controls.push_back(here.ComponentBounds(name));
    std::string first;
    // Counts the differing pixels outside the three controls, whose contents are not compared, and
    // keeps the place and colours of the first for the failure message.
    const auto differing = [&] {
        const std::vector<std::uint32_t> shown = OnScreen(m_form, 491, 233);
        int count = 0;
        first.clear();
        for (int y = 0; y < 233; ++y)
            for (int x = 0; x < 491; ++x) {
                bool inControl = false;
                for (const razu::Bounds& b : controls)
                    inControl = inControl || (x >= b.left && x < b.Right() && y >= b.top && y < b.Bottom());
                // Rows are 491 pixels wide, so (2, 1) is element 493.
                const std::uint32_t seen = shown[static_cast<std::size_t>(y) * 491 + x];
                if (!inControl && seen != drawn.At(x, y) && count++ == 0)
                    first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + "): "
                            + std::to_string(seen) + " shown, " + std::to_string(drawn.At(x, y)) + " drawn";
            }
        return count;
    };
    int count = differing();
    // Rereads the screen up to 40 times, 50 ms apart, so drawing has about two seconds to appear.
    for (int wait = 0; wait < 40 && count != 0; ++wait) {
        Sleep(50);
        count = differing();
    }
    EXPECT_EQ(count, 0) << "pixels differ, " << first;
}

TEST_F(RazuExeTest, ShowsTheConversionErrorCaptionedWithItsName)
{
    Calcul(L"abc");
    HWND box = nullptr;
    // Waits up to ten seconds for a visible dialog of that process.
    for (int i = 0; i < 200 && box == nullptr; ++i) {
        Sleep(50);
        box = WindowOfProcess(m_process.dwProcessId, L"#32770");
    }
    ASSERT_NE(box, nullptr) << "no box";
    Sleep(200); // let the box set itself up
    const ShownBox shown = ReadMessageBox(box);
    EXPECT_EQ(shown.caption, L"razu");
    EXPECT_EQ(shown.text, L"''abc'' n'est pas une valeur enti\u00e8re valide.");
    // The icon's handle is another process's: that it is the error icon is
    // checked where the window runs in the test's own process.
    EXPECT_TRUE(shown.icon);
    EXPECT_EQ(shown.buttons, 1);
    EXPECT_EQ(shown.owner, m_form);
    // The box must be dismissed, or it would still be open when TearDown waits for the program to
    // end.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(RazuExe, CarriesItsVersion)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(g_program.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<std::byte> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(g_program.c_str(), 0, size, info.data()));
    wchar_t* version = nullptr;
    UINT length = 0;
    // The pointer returned points into info, which must outlive its use.
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040C04B0\\ProductVersion",
                               reinterpret_cast<void**>(&version), &length));
    EXPECT_EQ(std::wstring(version), L"" RAZU_EXPECTED_VERSION);
    // With index -1 and no arrays to fill, ExtractIconExW returns the number of icons in the file.
    EXPECT_EQ(ExtractIconExW(g_program.c_str(), -1, nullptr, nullptr, 0), 1u) << "one icon, MAINICON";
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags, so only the program path may remain.
    if (argc != 2) {
        std::fputs("usage: razu_exe_tests RAZU_EXE\n", stderr);
        return 2;
    }
    g_program = argv[1];
    return RUN_ALL_TESTS();
}
