// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The one place where errors raised while the window handles a click are
// shown to the user, as a Windows message box.

#include <exception>
#include <string>

#include "windows_api.h"

namespace razu {

// The title the program is known by: this program file's name by the rule
// of ApplicationTitleFor.
std::u16string ApplicationTitle();

// Shows an error in a message box: ErrorBoxText (error_text.h), the
// application title as caption, an error icon and one OK button. The box
// belongs to the active window, or to fallbackOwner when none is active,
// which it disables until it is closed.
void ShowError(const std::exception& error, HWND fallbackOwner);

} // namespace razu
