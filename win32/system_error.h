// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The Windows API's error codes as the printer errors (printer_errors.h)
// report them.

#include <string>

#include "windows_api.h"

namespace razu {

// The system's text for an error code, in the user's language.
std::string SystemErrorText(DWORD code);

// Throws EOSError with the code and its text.
[[noreturn]] void ThrowSystemError(DWORD code);

// ThrowSystemError with the calling thread's last error, or a general
// failure for a call that failed without saying why.
[[noreturn]] void ThrowLastError();

} // namespace razu
