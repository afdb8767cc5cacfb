// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

namespace razu {

// The user's regional decimal separator as it is now: the first character
// of the locale's setting, or "." when that cannot be read or is longer than
// one character.
char RegionalDecimalSeparator();

} // namespace razu
