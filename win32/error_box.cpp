// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "error_box.h"

#include <vector>

#include "error_text.h"
#include "windows_text_properties.h"

namespace razu {

namespace {

// Turns an exception into a message box whose caption comes from the running program's file name,
// read anew for each box.
const WindowsTextProperties kTextProperties;

std::wstring ProgramFileName()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A result equal to the buffer size means a truncated path, so the buffer doubles, from
        // 260 to 520 and on. A failed call gives 0 and ends in an empty name.
        if (length < path.size()) {
            const std::wstring whole(path.data(), length);
            return whole.substr(whole.find_last_of(L"\\/") + 1);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

std::u16string ApplicationTitle()
{
    return ApplicationTitleFor(Utf16(ProgramFileName()), kTextProperties);
}

void ShowError(const std::exception& error, HWND fallbackOwner)
{
    HWND owner = GetActiveWindow();
    if (owner == nullptr)
        owner = fallbackOwner;
    const std::wstring text = Wide(ErrorBoxText(error, kTextProperties));
    const std::wstring caption = Wide(ApplicationTitle());
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
}

} // namespace razu
