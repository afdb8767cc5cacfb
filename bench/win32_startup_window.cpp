// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// razu.exe's start-up as the Windows start-up benchmark measures it: the
// window built (its diagram decoded), shown, first frame painted, then quit.

#include "win32_first_frame.h"

#include <commctrl.h>

#include "razu.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    razu::TForm1 form1(instance);
    return RunUntilFirstFrame(form1.Handle());
}
