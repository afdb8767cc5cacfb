// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "visual_themes.h"

#include "windows_api.h"

#include <shlwapi.h>
#include <uxtheme.h>

namespace razu {

namespace {

// Combines the theme API's two answers with the version that the comctl32.dll already in the
// process reports. A missing module, a missing DllGetVersion or a failed call counts as version 0,
// so themes then count as off.
DWORD CommonControlsMajorVersion()
{
    HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    if (controls == nullptr)
        return 0;
    const auto getVersion =
        reinterpret_cast<DLLGETVERSIONPROC>(reinterpret_cast<void*>(GetProcAddress(controls, "DllGetVersion")));
    DLLVERSIONINFO version{};
    version.cbSize = sizeof version;
    if (getVersion == nullptr || FAILED(getVersion(&version)))
        return 0;
    return version.dwMajorVersion;
}

} // namespace

bool VisualThemesInEffect()
{
    return IsThemeActive() && IsAppThemed() && CommonControlsMajorVersion() >= 6;
}

} // namespace razu
