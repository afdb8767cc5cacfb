// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "format_feet_inches.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "decimal_integer.h"

namespace razu {

namespace {

constexpr std::uint32_t kEighthsPerInch = 8;
constexpr std::uint32_t kEighthsPerFoot = 12 * kEighthsPerInch;

// The magnitude in eighths of an inch, rounded to nearest, an exact half up.
//
// An eighth of an inch is 0.0254 / 8 = 127 / 40000 m, and 40000 is
// 625 x 2^6. A double is a 53-bit significand times 2^power, so the value
// in eighths is exactly P x 2^shift / 127, with P = significand x 625 below
// 2^63 and shift = power + 6. Integer arithmetic on that gives the same
// answer on every platform, 32-bit ones included, with no 128-bit type.
DecimalInteger RoundedEighths(double magnitude)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // [0.5, 1), or 0
    constexpr int kBits = std::numeric_limits<double>::digits;
    // Exact: the fraction has at most 53 significant bits.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kBits));
    const std::uint64_t p = significand * 625;
    const int shift = exponent - kBits + 6;

    if (shift >= 0) {
        // An integer over 127, which is odd: never a tie, so the nearest
        // integer is the quotient of (P x 2^shift + 63) by 127.
        DecimalInteger eighths(p);
        eighths.MultiplyByPowerOfTwo(shift);
        eighths.Add(63);
        eighths.DivideBy(127);
        return eighths;
    }
    const int k = -shift;
    if (k >= 63) // P / 2^k is below 1, so the value is below 1/127
        return DecimalInteger(0);
    // P / 2^k = q + f with f in [0, 1), and q = 127 a + b: the value is
    // a + (b + f) / 127, which rounds up when b + f >= 63.5, that is when b
    // is 64 or more, or 63 with f at least a half.
    const std::uint64_t q = p >> k;
    const std::uint64_t dropped = p & ((std::uint64_t{1} << k) - 1); // f x 2^k
    const std::uint64_t b = q % 127;
    const bool up = b >= 64 || (b == 63 && dropped >= (std::uint64_t{1} << (k - 1)));
    return DecimalInteger(q / 127 + (up ? 1 : 0));
}

} // namespace

std::string FormatFeetInches(double metres)
{
    if (std::isnan(metres))
        return "NAN";
    if (std::isinf(metres))
        return metres < 0 ? "-INF" : "INF";

    DecimalInteger feet = RoundedEighths(std::fabs(metres));
    const bool zero = feet.IsZero();
    const std::uint32_t rest = feet.DivideBy(kEighthsPerFoot);

    std::string text;
    if (metres < 0 && !zero)
        text += '-';
    text += feet.Digits();
    text += "' ";
    text += std::to_string(rest / kEighthsPerInch);
    std::uint32_t numerator = rest % kEighthsPerInch;
    if (numerator != 0) {
        std::uint32_t denominator = kEighthsPerInch;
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
