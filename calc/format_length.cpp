// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "format_length.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "decimal_integer.h"

namespace razu {

namespace {

constexpr int kSignificantDigits = 18;

// The magnitude rounded to 18 significant digits (ties to even): the digits
// and the power of ten of the first one.
struct DecimalForm
{
    std::array<char, kSignificantDigits> digits{};
    int exponent = 0;
};

// The exact decimal digits of a finite, non-negative double and the power of
// ten of the last one: significand x 2^e is significand x 2^e when e >= 0,
// and significand x 5^-e / 10^-e when e < 0.
std::string ExactDigits(double magnitude, int& lastPower)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent); // [0.5, 1)
    constexpr int kBits = std::numeric_limits<double>::digits;
    // Exact: the fraction has at most 53 significant bits.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, kBits));
    int binaryPower = exponent - kBits;
    DecimalInteger number(significand);
    lastPower = 0;
    if (binaryPower >= 0) {
        number.MultiplyByPowerOfTwo(binaryPower);
    } else {
        // 5^13 < 2^30.
        number.MultiplyByPower(1'220'703'125, -binaryPower / 13);
        number.MultiplyByPower(5, -binaryPower % 13);
        lastPower = binaryPower;
    }
    return number.Digits();
}

DecimalForm EighteenDigits(double magnitude)
{
    DecimalForm form;
    if (magnitude == 0) {
        form.digits.fill('0');
        return form;
    }
    int lastPower = 0;
    std::string digits = ExactDigits(magnitude, lastPower);
    form.exponent = lastPower + static_cast<int>(digits.size()) - 1;
    if (digits.size() > kSignificantDigits) {
        // To nearest, ties to even: the first dropped digit decides, and on
        // a 5 whether anything follows it, then the parity of the last kept.
        const char first = digits[kSignificantDigits];
        const bool beyond = digits.find_first_not_of('0', kSignificantDigits + 1) != std::string::npos;
        const bool odd = (digits[kSignificantDigits - 1] - '0') % 2 != 0;
        digits.resize(kSignificantDigits);
        if (first > '5' || (first == '5' && (beyond || odd))) {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) { // 999...9 became 1000...0
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++form.exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }
    digits.resize(kSignificantDigits, '0');
    std::copy(digits.begin(), digits.end(), form.digits.begin());
    return form;
}

// The digit standing for 10^power in the decimal form.
char DigitAt(const DecimalForm& form, int power)
{
    const int index = form.exponent - power;
    return index >= 0 && index < kSignificantDigits ? form.digits[index] : '0';
}

} // namespace

std::string FormatLength(double value, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    const DecimalForm form = EighteenDigits(std::fabs(value));

    // Digits from the highest integer place down to hundredths.
    std::string digits;
    for (int power = std::max(form.exponent, 0); power >= -2; --power)
        digits += DigitAt(form, power);

    // Half at the third decimal rounds up, carrying through nines.
    if (DigitAt(form, -3) >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }

    const std::size_t firstNonZero = digits.find_first_not_of('0');
    const bool zero = firstNonZero == std::string::npos;
    const std::size_t integerEnd = digits.size() - 2;
    const std::size_t integerStart = std::min(firstNonZero, integerEnd - 1);

    std::string text;
    if (value < 0 && !zero)
        text += '-';
    text.append(digits, integerStart, integerEnd - integerStart);
    text += decimalSeparator;
    text.append(digits, integerEnd, 2);
    return text;
}

} // namespace razu
