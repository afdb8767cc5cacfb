// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The floor of the Windows start-up benchmark: the least a Windows-API
// program does to show something. One window with one label, shown, first
// frame painted, then quit.

#include "win32_first_frame.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"Floor";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(0, L"Floor", L"7100", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  200, 100, nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, L"STATIC", L"7100", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20, window, nullptr, instance,
                    nullptr);
    return RunUntilFirstFrame(window);
}
