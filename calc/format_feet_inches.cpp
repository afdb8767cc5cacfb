// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "format_feet_inches.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace razu {

namespace {

using boost::multiprecision::cpp_int;

constexpr unsigned kEighthsPerInch = 8;
constexpr unsigned kEighthsPerFoot = 12 * kEighthsPerInch;

// The magnitude in eighths of an inch, rounded to nearest, an exact half up.
// An eighth of an inch is 0.0254 / 8 m = 127 / 40000 m, and a double is an
// integer significand times a power of two, so the exact value in eighths is
// significand x 40000 x 2^power / 127: integer division, whose remainder
// decides the rounding. Integers of any size, so that every double gets the
// same answer on every platform, 32-bit ones included.
cpp_int RoundedEighths(double magnitude)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // [0.5, 1), or 0
    constexpr int kBits = std::numeric_limits<double>::digits;
    // Exact: the fraction has at most 53 significant bits.
    cpp_int numerator = static_cast<std::uint64_t>(std::ldexp(fraction, kBits));
    numerator *= 40000;
    cpp_int denominator = 127;
    const int power = exponent - kBits;
    if (power >= 0)
        numerator <<= power;
    else
        denominator <<= -power;
    cpp_int quotient;
    cpp_int remainder;
    divide_qr(numerator, denominator, quotient, remainder);
    remainder <<= 1;
    if (remainder >= denominator) // at least a half
        ++quotient;
    return quotient;
}

// Nine digits at a time through the standard library: Boost's own writing
// is several times slower, and every length the calculation gives takes
// one round.
std::string Decimal(cpp_int value)
{
    constexpr std::uint32_t kBillion = 1'000'000'000;
    std::string lower; // the digits below the billions, in groups of nine
    while (value >= kBillion) {
        const cpp_int group = value % kBillion;
        value /= kBillion;
        const std::string digits = std::to_string(group.convert_to<std::uint32_t>());
        lower.insert(0, digits);
        lower.insert(0, 9 - digits.size(), '0');
    }
    return std::to_string(value.convert_to<std::uint32_t>()) + lower;
}

} // namespace

std::string FormatFeetInches(double metres)
{
    if (std::isnan(metres))
        return "NAN";
    if (std::isinf(metres))
        return metres < 0 ? "-INF" : "INF";

    const cpp_int eighths = RoundedEighths(std::fabs(metres));
    cpp_int feet;
    cpp_int rest;
    divide_qr(eighths, cpp_int(kEighthsPerFoot), feet, rest);
    const auto restEighths = rest.convert_to<unsigned>(); // below 96

    std::string text;
    if (metres < 0 && eighths != 0)
        text += '-';
    text += Decimal(feet);
    text += "' ";
    text += std::to_string(restEighths / kEighthsPerInch);
    unsigned numerator = restEighths % kEighthsPerInch;
    if (numerator != 0) {
        unsigned denominator = kEighthsPerInch;
        while (numerator % 2 == 0) {
            numerator /= 2;
            denominator /= 2;
        }
        text += ' ';
        text += std::to_string(numerator);
        text += '/';
        text += std::to_string(denominator);
    }
    text += '"';
    return text;
}

LongueurTexts FormatQuantitiesInFeet(const Quantities& quantities)
{
    return LongueurTextsOf(quantities, FormatFeetInches);
}

} // namespace razu
