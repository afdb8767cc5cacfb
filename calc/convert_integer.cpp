// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "convert_integer.h"

namespace razu {

namespace {

std::string ConvertErrorMessage(std::string_view text, std::string_view fault)
{
    std::string message = "''";
    message += text;
    message += "''";
    message += fault;
    return message;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Not 0, which is a valid digit, so the caller can tell the two apart.
    return -1;
}

// The magnitude is kept unsigned; the result is its two's-complement
// pattern, so negating the smallest value wraps instead of overflowing.
std::int32_t Signed(std::uint32_t magnitude, bool negative)
{
    return static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
}

} // namespace

EConvertError::EConvertError(std::string_view text)
    : EConvertError(text, " n'est pas une valeur entière valide")
{
}

EConvertError::EConvertError(std::string_view text, std::string_view fault)
    : m_text(text), m_message(ConvertErrorMessage(text, fault))
{
}

std::int32_t ConvertInteger(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t end = text.size();
    while (i < end && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hexadecimal = false;
    if (i < end && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hexadecimal = true;
        i += 1;
    } else if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexadecimal = true;
        i += 2;
    }
    // An empty text, spaces alone, a lone sign or a bare prefix such as "$" ends here; the loops
    // below would otherwise read it as 0.
    if (i == end)
        throw EConvertError(text);

    std::uint32_t magnitude = 0;
    if (hexadecimal) {
        for (; i < end; ++i) {
            const int digit = HexDigitValue(text[i]);
            // Tested before the multiplication: a magnitude below 2^28 times 16, plus 15, still
            // fits in 32 bits. Leading zeros therefore do not count towards the eight digits.
            if (digit < 0 || magnitude >= (1u << 28))
                throw EConvertError(text);
            magnitude = magnitude * 16 + static_cast<std::uint32_t>(digit);
        }
        // Eight hexadecimal digits are a bit pattern: $FFFFFFFF is -1.
        return Signed(magnitude, negative);
    }

    for (; i < end; ++i) {
        const char c = text[i];
        // Up to 214748364 the next step gives at most 2147483649, which cannot wrap the unsigned
        // magnitude; the exact limit is checked after the loop. Trailing spaces are refused here
        // like any other non-digit.
        if (c < '0' || c > '9' || magnitude > 214748364u)
            throw EConvertError(text);
        magnitude = magnitude * 10 + static_cast<std::uint32_t>(c - '0');
    }
    // The negative range reaches one further: "-2147483648" is read, "2147483648" raises the
    // error.
    if (magnitude > (negative ? 2147483648u : 2147483647u))
        throw EConvertError(text);
    return Signed(magnitude, negative);
}

} // namespace razu
