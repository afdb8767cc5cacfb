// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "system_error.h"

#include "printer_errors.h"
#include "wide_text.h"

namespace razu {

// Turns Windows error codes into EOSError exceptions: ThrowLastError picks the thread's code, and
// ThrowSystemError pairs it with the text looked up here. A code without a text gives an empty
// string.
std::string SystemErrorText(DWORD code)
{
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    // System messages usually end in a line break.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return Wtf8FromUtf16(Utf16(message));
}

void ThrowSystemError(DWORD code)
{
    throw EOSError(static_cast<int>(code), SystemErrorText(code));
}

void ThrowLastError()
{
    // Read before any other call, which could overwrite it.
    const DWORD code = GetLastError();
    ThrowSystemError(code == ERROR_SUCCESS ? ERROR_GEN_FAILURE : code);
}

} // namespace razu
