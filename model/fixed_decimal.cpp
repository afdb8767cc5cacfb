// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "fixed_decimal.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "decimal_integer.h"

namespace razu::model {

// Scales the double's exact integer significand by powers of ten and two, rounds it with
// whole-number divisions, then places the sign and the full stop in the digits.
std::string FixedDecimal(double value, int decimals)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("a figure that is not a number");
    if (decimals < 0 || decimals > 9)
        throw std::invalid_argument("decimals out of range");

    // |value| = significand x 2^power exactly.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    // Scaling the fraction by all 53 bits makes it a whole number, so the cast loses nothing.
    constexpr int kBits = std::numeric_limits<double>::digits;
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kBits));
    const int power = exponent - kBits;

    // n = |value| x 10^decimals, then rounded: floor(n + 1/2) is
    // floor((floor(2n) + 1) / 2), which needs only divisions that round down.
    DecimalInteger number(significand);
    number.MultiplyByPower(10, decimals);
    if (power >= 0) {
        number.MultiplyByPowerOfTwo(power);
    } else {
        // The shift is at least 0 here. 0.5 with no decimals has power -53, so shift 52 is done as
        // 30 and 22 and leaves 1; the steps below make it 2, then 1.
        int shift = -power - 1; // floor(2n) = floor(N / 2^(-power-1))
        for (; shift >= 30; shift -= 30)
            number.DivideBy(1u << 30);
        number.DivideBy(1u << shift);
        number.Add(1);
        number.DivideBy(2);
    }

    std::string digits = number.Digits();
    // Keeps a digit before the stop: 0.05 with 2 decimals pads "5" to "005", written "0.05".
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string text = value < 0 && !number.IsZero() ? "-" : "";
    text.append(digits, 0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        text += '.';
        text.append(digits, digits.size() - static_cast<std::size_t>(decimals));
    }
    return text;
}

} // namespace razu::model
