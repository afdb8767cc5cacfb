// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "frequency_with_unit.h"

#include <cstddef>
#include <optional>

namespace razu {

namespace {

// What follows the quoted text in each message.
constexpr std::string_view kNotDecimal = " n'est pas un nombre décimal valide";
constexpr std::string_view kNotWholeKHz = " n'est pas un nombre entier de kHz";
constexpr std::string_view kOutOfRange = " n'est pas entre -2147483648 et 2147483647 kHz";
constexpr std::string_view kSpaceBeforeUnit = " a une espace avant son unité";
constexpr std::string_view kNoUnit = " n'a pas d'unité : un nombre décimal finit par kHz ou MHz";
constexpr std::string_view kOtherUnit = " n'est ni en kHz ni en MHz";

struct Unit
{
    std::string_view name;     // in lower case
    unsigned kHz;              // the unit in kHz
    std::size_t wholeDecimals; // decimals that can still make whole kHz
};

constexpr Unit kUnits[] = {{"khz", 1, 0}, {"mhz", 1000, 3}};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The unit the text ends in, if it is one of kUnits.
const Unit* UnitAtEnd(std::string_view text)
{
    for (const Unit& unit : kUnits) {
        if (text.size() < unit.name.size())
            continue;
        const std::string_view end = text.substr(text.size() - unit.name.size());
        bool same = true;
        for (std::size_t i = 0; i < end.size(); ++i)
            same = same && Lower(end[i]) == unit.name[i];
        if (same)
            return &unit;
    }
    return nullptr;
}

// A decimal number: leading spaces, one sign, digits, and after a full stop
// or a comma more digits.
struct Decimal
{
    bool negative = false;
    std::string_view integer;  // at least one digit
    std::string_view decimals; // empty when there is no separator
    bool separator = false;
};

// The decimal number at the start of the text, and where it ends; nothing
// when the text does not start with one.
std::optional<Decimal> DecimalAtStart(std::string_view text, std::size_t& end)
{
    Decimal number;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    const auto digits = [&text, &i] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return text.substr(start, i - start);
    };
    number.integer = digits();
    if (number.integer.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        number.separator = true;
        number.decimals = digits();
        if (number.decimals.empty())
            return std::nullopt;
    }
    end = i;
    return number;
}

std::optional<Decimal> WholeDecimal(std::string_view text)
{
    std::size_t end = 0;
    const auto number = DecimalAtStart(text, end);
    if (number && end == text.size())
        return number;
    return std::nullopt;
}

// The value of a number with its unit, in kHz.
std::int32_t InKHz(std::string_view text, const Decimal& number, const Unit& unit)
{
    const std::string_view kept = number.decimals.substr(0, unit.wholeDecimals);
    if (number.decimals.find_first_not_of('0', kept.size()) != std::string_view::npos)
        throw EConvertError(text, kNotWholeKHz);

    // Thirteen integer digits, times 1000, still fit in 64 bits; more are
    // out of range anyway.
    const std::size_t firstDigit = number.integer.find_first_not_of('0');
    const std::string_view integer =
        firstDigit == std::string_view::npos ? std::string_view() : number.integer.substr(firstDigit);
    if (integer.size() > 13)
        throw EConvertError(text, kOutOfRange);
    std::uint64_t magnitude = 0;
    for (const char digit : integer)
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit - '0');
    magnitude *= unit.kHz;
    std::uint64_t decimals = 0;
    for (std::size_t i = 0; i < unit.wholeDecimals; ++i)
        decimals = decimals * 10 + static_cast<std::uint64_t>(i < kept.size() ? kept[i] - '0' : 0);
    magnitude += decimals;

    if (magnitude > (number.negative ? 2147483648u : 2147483647u))
        throw EConvertError(text, kOutOfRange);
    // Two's complement, so that -2147483648 does not overflow.
    const auto low = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(number.negative ? 0u - low : low);
}

std::int32_t WithUnit(std::string_view text, const Unit& unit)
{
    const std::string_view number = text.substr(0, text.size() - unit.name.size());
    if (const auto decimal = WholeDecimal(number))
        return InKHz(text, *decimal, unit);
    const std::size_t lastNotSpace = number.find_last_not_of(' ');
    if (lastNotSpace != std::string_view::npos && lastNotSpace + 1 < number.size() &&
        WholeDecimal(number.substr(0, lastNotSpace + 1)))
        throw EConvertError(text, kSpaceBeforeUnit);
    throw EConvertError(text, kNotDecimal);
}

// Why a text that ConvertInteger refused is not a frequency, when a
// decimal number starts it: no unit, or one that is not known.
std::string_view FaultOfDecimal(std::string_view text)
{
    std::size_t end = 0;
    const auto number = DecimalAtStart(text, end);
    if (!number)
        return {};
    if (end == text.size())
        return number->separator ? kNoUnit : std::string_view();
    std::size_t unitStart = end;
    while (unitStart < text.size() && text[unitStart] == ' ')
        ++unitStart;
    if (unitStart == text.size())
        return {};
    for (std::size_t i = unitStart; i < text.size(); ++i)
        if (!IsLetter(text[i]))
            return {};
    return kOtherUnit;
}

} // namespace

std::int32_t ReadFrequencyWithUnit(std::string_view text)
{
    if (const Unit* unit = UnitAtEnd(text))
        return WithUnit(text, *unit);
    try {
        return ConvertInteger(text);
    } catch (const EConvertError&) {
        const std::string_view fault = FaultOfDecimal(text);
        if (fault.empty())
            throw;
        throw EConvertError(text, fault);
    }
}

} // namespace razu
