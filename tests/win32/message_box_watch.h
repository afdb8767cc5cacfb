// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Reading the Windows message boxes the window shows, and closing them
// with their OK button, from the window's own thread or from a program
// that drives another.

#include "windows_api.h"

#include <optional>
#include <string>

struct ShownBox {
    std::wstring caption;
    std::wstring text;
    bool icon = false;      // an icon of any kind
    bool errorIcon = false; // the system's error icon, as this process loads it
    int buttons = 0;
    bool okButton = false;
    HWND owner = nullptr;
    bool ownerDisabled = false;
};

// What a message box shows, read while it is open.
inline ShownBox ReadMessageBox(HWND box)
{
    ShownBox shown;
    wchar_t buffer[8192];
    GetWindowTextW(box, buffer, 8192);
    shown.caption = buffer;
    // A message box's text is its static control 0xFFFF.
    GetDlgItemTextW(box, 0xffff, buffer, 8192);
    shown.text = buffer;
    // The error icon is the system's shared one.
    const auto errorIcon = reinterpret_cast<LRESULT>(LoadIconW(nullptr, MAKEINTRESOURCEW(32513)));
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[32];
        GetClassNameW(child, className, 32);
        if (!IsWindowVisible(child))
            continue;
        if (lstrcmpiW(className, L"Button") == 0)
            ++shown.buttons;
        else if (lstrcmpiW(className, L"Static") == 0 && SendMessageW(child, STM_GETICON, 0, 0) != 0) {
            shown.icon = true;
            shown.errorIcon = SendMessageW(child, STM_GETICON, 0, 0) == errorIcon;
        }
    }
    shown.okButton = GetDlgItem(box, IDOK) != nullptr;
    shown.owner = GetWindow(box, GW_OWNER);
    shown.ownerDisabled = shown.owner != nullptr && !IsWindowEnabled(shown.owner);
    return shown;
}

inline bool IsMessageBox(HWND window)
{
    wchar_t className[16];
    return GetClassNameW(window, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0;
}

// Reads a message box of this thread once it is up, and closes it.
class MessageBoxWatch {
public:
    MessageBoxWatch()
    {
        s_watch = this;
        m_hook = SetWindowsHookExW(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId());
    }
    ~MessageBoxWatch()
    {
        UnhookWindowsHookEx(m_hook);
        s_watch = nullptr;
    }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    const std::optional<ShownBox>& Shown() const { return m_shown; }

private:
    static LRESULT CALLBACK OnWindowEvent(int code, WPARAM wParam, LPARAM lParam)
    {
        const HWND window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_ACTIVATE && s_watch != nullptr && s_watch->m_box == nullptr && IsMessageBox(window)) {
            s_watch->m_box = window;
            // Read from the box's own loop, once it has set itself up.
            SetTimer(nullptr, 0, 1, ReadAndClose);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR timer, DWORD)
    {
        KillTimer(nullptr, timer);
        if (s_watch == nullptr || s_watch->m_shown)
            return;
        s_watch->m_shown = ReadMessageBox(s_watch->m_box);
        PostMessageW(s_watch->m_box, WM_COMMAND, IDOK, 0);
    }

    static inline thread_local MessageBoxWatch* s_watch = nullptr;
    HHOOK m_hook = nullptr;
    HWND m_box = nullptr;
    std::optional<ShownBox> m_shown;
};

// Runs an action on this thread that may open a modal message box; the box
// that was shown, if any, read and closed.
template <class Action>
std::optional<ShownBox> WatchForMessageBox(Action&& action)
{
    const MessageBoxWatch watch;
    action();
    return watch.Shown();
}
