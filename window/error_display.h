// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The one place where errors raised while the window handles a click are
// shown to the user. The texts follow the shared rules (error_text.h).

#include <QString>

#include <exception>

class QWidget;

namespace razu {

// The title the program is known by (ApplicationTitleFor), from the program
// file's name or from this program's.
QString ApplicationTitleFor(const QString& programFilePath);
QString ApplicationTitle();

// ShownErrorText of error_text.h with Qt's knowledge of Unicode.
QString ShownErrorText(const QString& text);

// Shows an error in a message box: ErrorBoxText (error_text.h), the
// application title as
// caption, an error icon and one OK button. The box belongs to the active
// window, or to fallbackOwner when none is active, and blocks the program's
// windows until it is closed.
void ShowError(const std::exception& error, QWidget* fallbackOwner);

} // namespace razu
