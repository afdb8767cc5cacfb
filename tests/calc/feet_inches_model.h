// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// An exact model of the feet-and-inches texts, to hold FormatFeetInches to:
// the text is read back, by the written form's rules, into a whole number
// of eighths of an inch, and the length's exact value in eighths must lie
// within half an eighth of it, an exact half only on the side towards zero
// (halves go away from zero). Arbitrary-precision integers, compared
// rather than divided. Header-only, so that the
// calculation's tests check it on every target and the sweep over every
// frequency can use it too.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace feet_inches_model {

using boost::multiprecision::cpp_int;

struct Reading
{
    bool negative = false;
    cpp_int eighths; // of an inch, the magnitude
};

namespace detail {

// Decimal digits without a leading zero (but "0" itself) at the start of
// the text, consumed.
inline std::optional<cpp_int> Natural(std::string_view& text)
{
    std::size_t size = 0;
    while (size < text.size() && text[size] >= '0' && text[size] <= '9')
        ++size;
    if (size == 0 || (size > 1 && text[0] == '0'))
        return std::nullopt;
    // Eighteen digits at a time in 64 bits: the sweep reads billions.
    cpp_int value;
    for (std::size_t at = 0; at < size; at += 18) {
        std::uint64_t chunk = 0;
        std::uint64_t scale = 1;
        for (std::size_t i = at; i < size && i < at + 18; ++i) {
            chunk = chunk * 10 + static_cast<std::uint64_t>(text[i] - '0');
            scale *= 10;
        }
        value = value * scale + chunk;
    }
    text.remove_prefix(size);
    return value;
}

inline bool Consume(std::string_view& text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

} // namespace detail

// `[-]FEET' INCHES[ N/D]"`: inches below 12, a fraction in lowest terms
// below 1 with a denominator of 2, 4 or 8, no sign on zero.
inline std::optional<Reading> Read(std::string_view text)
{
    Reading reading;
    reading.negative = detail::Consume(text, "-");
    const auto feet = detail::Natural(text);
    if (!feet || !detail::Consume(text, "' "))
        return std::nullopt;
    const auto inches = detail::Natural(text);
    if (!inches || *inches >= 12)
        return std::nullopt;
    cpp_int eighths = 0;
    if (detail::Consume(text, " ")) {
        const auto numerator = detail::Natural(text);
        if (!numerator || !detail::Consume(text, "/"))
            return std::nullopt;
        const auto denominator = detail::Natural(text);
        if (!denominator || (*denominator != 2 && *denominator != 4 && *denominator != 8) ||
            *numerator % 2 == 0 || *numerator >= *denominator)
            return std::nullopt;
        eighths = *numerator * (8 / *denominator);
    }
    if (text != "\"")
        return std::nullopt;
    reading.eighths = (*feet * 12 + *inches) * 8 + eighths;
    if (reading.negative && reading.eighths == 0)
        return std::nullopt;
    return reading;
}

// Whether the text is the length rounded to the nearest eighth of an inch,
// written by the rules Read checks.
inline bool Agrees(double metres, std::string_view text)
{
    if (!std::isfinite(metres))
        return false;
    const auto reading = Read(text);
    if (!reading || reading->negative != (metres < 0 && reading->eighths != 0))
        return false;
    // The length is significand x 2^power metres, and one eighth of an inch
    // is 0.0254 / 8 = 127 / 40000 metres: with n eighths, it must hold that
    // (2n - 1) x 127 <= 2 x 40000 x length < (2n + 1) x 127, multiplied out
    // by the power of two so that every side is an integer.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(metres), &exponent);
    constexpr int kBits = std::numeric_limits<double>::digits;
    cpp_int length = static_cast<long long>(std::ldexp(fraction, kBits));
    length *= 80000;
    const int power = exponent - kBits;
    cpp_int unit = 127;
    if (power >= 0)
        length <<= power;
    else
        unit <<= -power;
    const cpp_int& n = reading->eighths;
    return (n == 0 || (2 * n - 1) * unit <= length) && length < (2 * n + 1) * unit;
}

} // namespace feet_inches_model
