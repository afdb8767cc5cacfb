// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

#include <cstdint>
#include <string_view>

#include "convert_integer.h"

namespace razu {

// razu-calc's reading of a frequency text, in kHz; the window keeps
// ConvertInteger's.
//
// A plain number is read as the window reads it, hexadecimal included, with
// its message. A number may also end in its unit, "kHz" or "MHz" in any
// case, with no space before it: leading spaces, one sign, decimal digits
// and, after a full stop or a comma, more decimal digits. Its value must be
// a whole number of kHz ("7.1MHz" and "7,1MHz" are 7100, "7.1005MHz" is not
// a frequency) from -2147483648 to 2147483647; "0MHz" is 0. A hexadecimal
// number takes no unit.
//
// Raises EConvertError for any other text, with a message in the window's
// language that says what is wrong: a decimal without a unit, another unit,
// a space before the unit, a value that is not a whole number of kHz or is
// out of range. An empty text is not a frequency either.
std::int32_t ReadFrequencyWithUnit(std::string_view text);

} // namespace razu
