// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// Runs a Windows program's messages until its window has painted its first
// frame, with every child window's, then tells the start-up benchmark so:
// the moment it stops its clock. The floor and the window program use the
// very same loop. What follows (closing, which under Wine without a window
// manager waits for the X window to go) is not start-up.

#include "windows_api.h"

inline int RunUntilFirstFrame(HWND window)
{
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    // The children paint from the queue; once it is empty, the frame is
    // drawn, and GdiFlush hands it over.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    GdiFlush();
    wchar_t name[64];
    if (GetEnvironmentVariableW(L"RAZU_FIRST_FRAME_EVENT", name, 64) > 0) {
        if (HANDLE painted = OpenEventW(EVENT_MODIFY_STATE, FALSE, name)) {
            SetEvent(painted);
            CloseHandle(painted);
        }
    }
    return 0;
}
