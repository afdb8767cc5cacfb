// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// A second, independent model of the calculation, for the fuzzer to check
// the program against. It shares no code with calc/: the integer is read
// with arbitrary-precision integers and the range rules applied afterwards;
// the arithmetic is MPFR at 64 bits of precision; the lengths are the exact
// value of each stored double rounded to hundredths, halves away from zero,
// or to eighths of an inch with GMP's rationals; a frequency with its unit
// is a GMP rational too.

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

// Feet and inches to the nearest eighth of an inch, halves away from zero,
// no sign on zero: `66' 0 1/8"`; "NAN", "INF", "-INF".
std::string FeetInches(double metres);

// razu-calc's reading: the frequency in kHz, or the message that refuses
// the text.
struct FrequencyReading
{
    std::optional<std::int32_t> kHz;
    std::string message;
};

FrequencyReading ReadFrequencyWithUnit(std::string_view text);

} // namespace reference
