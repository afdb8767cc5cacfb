// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <string>

namespace razu {

// Writes a value with exactly two decimals, as the format "0.00": an exact
// half at the third decimal rounds away from zero, a result that rounds to
// zero has no sign, and the integer part is neither padded nor grouped.
std::string FormatLength(double value, char decimalSeparator);

} // namespace razu
