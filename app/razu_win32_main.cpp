// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu.exe: the window program for Windows. One window, Form1; closing it
// ends the program.

#include "windows_api.h"

#include <commctrl.h>

#include <exception>

#include "error_box.h"
#include "razu.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int showCommand)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        razu::TForm1 form1(instance);
        form1.Show(showCommand);
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (!form1.PreTranslateMessage(message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        return static_cast<int>(message.wParam);
    } catch (const std::exception& error) {
        // Only building the window can get here: click handlers show their
        // own errors and the window goes on.
        razu::ShowError(error, nullptr);
        return 1;
    }
}
