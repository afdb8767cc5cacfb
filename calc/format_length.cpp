#include "format_length.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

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

DecimalForm EighteenDigits(double magnitude)
{
    // "d.ddddddddddddddddde+XXX"; to_chars rounds exactly, ties to even.
    std::array<char, 40> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    DecimalForm form;
    form.digits[0] = text[0];
    for (int i = 1; i < kSignificantDigits; ++i)
        form.digits[i] = text[i + 1];
    const char* exponent = text.data() + kSignificantDigits + 2;
    std::from_chars(exponent[0] == '+' ? exponent + 1 : exponent, result.ptr, form.exponent);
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
