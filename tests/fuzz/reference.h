// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// A second, independent model of the calculation, for the fuzzer to check
// the program against. It shares no code with calc/: the integer is read
// with arbitrary-precision integers and the range rules applied afterwards;
// the arithmetic is MPFR at 64 bits of precision; the lengths are the exact
// value of each stored double rounded to hundredths, halves away from zero.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

// The frequency, or nothing when the text is not a 32-bit integer.
std::optional<std::int32_t> ReadInteger(std::string_view text);

struct Stored
{
    double f, d, a, h, s;
};

Stored Quantities(std::int32_t frequencyKHz);

// Two decimals, halves away from zero, no sign on zero, then "m".
std::string Length(double metres, char decimalSeparator);

} // namespace reference
