// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// razu.exe started as a user starts it, in a process of its own, and its
// main window found among the desktop's.

#include "windows_api.h"

#include <string>

// Finds a process's window by class name, and starts, holds and closes a razu.exe process.
// WaitForWindow repeats the single search of WindowOfProcess until a visible window appears, and
// RunningRazu uses it to get the form. RunningRazu owns the process and thread handles until
// Close, which its destructor also calls.
inline HWND WindowOfProcess(DWORD process, const wchar_t* className)
{
    struct Search {
        DWORD process;
        const wchar_t* className;
        HWND found;
    } search{process, className, nullptr};
    // The lambda captures nothing, so that it converts to a plain callback; the search travels
    // through the LPARAM. Returning FALSE ends the enumeration at the first match.
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64];
            GetClassNameW(window, name, 64);
            if (owner == s.process && lstrcmpW(name, s.className) == 0 && IsWindowVisible(window)) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Looks at once, then every 50 ms, and gives up with null after about 15 seconds.
inline HWND WaitForWindow(DWORD process, const wchar_t* className)
{
    for (int i = 0; i < 300; ++i) {
        if (HWND window = WindowOfProcess(process, className))
            return window;
        Sleep(50);
    }
    return nullptr;
}

// razu.exe running; closed and waited for when this goes.
class RunningRazu {
public:
    explicit RunningRazu(const std::wstring& program)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + program + L"\"";
        // On failure m_process stays zeroed, so Form is null and Close returns -1 at once.
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &m_process))
            return;
        m_form = WaitForWindow(m_process.dwProcessId, L"TForm1");
    }
    ~RunningRazu() { Close(); }
    RunningRazu(const RunningRazu&) = delete;
    RunningRazu& operator=(const RunningRazu&) = delete;

    HWND Form() const { return m_form; }
    DWORD Id() const { return m_process.dwProcessId; }
    HANDLE Process() const { return m_process.hProcess; }

    // Closes the window; the program's exit code, or -1 when it did not end.
    long Close()
    {
        if (m_process.hProcess == nullptr)
            return -1;
        if (m_form != nullptr)
            PostMessageW(m_form, WM_CLOSE, 0, 0);
        long code = -1;
        // After 20 seconds without an end, the handles are still closed, but the process is not
        // terminated.
        if (WaitForSingleObject(m_process.hProcess, 20000) == WAIT_OBJECT_0) {
            DWORD exit = 1;
            GetExitCodeProcess(m_process.hProcess, &exit);
            code = static_cast<long>(exit);
        }
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
        // Clearing both members makes a second Close, such as the destructor's, do nothing and
        // return -1.
        m_process = {};
        m_form = nullptr;
        return code;
    }

private:
    PROCESS_INFORMATION m_process{};
    HWND m_form = nullptr;
};
