// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "reference.h"

#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace reference {

namespace {

// Plain range tests do not depend on the locale, and a byte above 0x7f, negative where char is
// signed, is simply no digit; std::isdigit would need a cast first.
bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Same signature as IsDecimalDigit, so that ReadInteger can choose between the two as one function
// pointer for its scan.
bool IsHexDigit(char c)
{
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// RAII for the C libraries' variables.
struct Integer
{
    mpz_t z;
    Integer() { mpz_init(z); }
    ~Integer() { mpz_clear(z); }
    Integer(const Integer&) = delete;
    Integer& operator=(const Integer&) = delete;
};

// The precision is fixed when the variable is made, and MPFR rounds each result to the precision
// of the variable that receives it. Choosing 64 bits for a Real is therefore what makes every
// operation on it round to 64 bits.
struct Real
{
    mpfr_t x;
    explicit Real(mpfr_prec_t precision) { mpfr_init2(x, precision); }
    ~Real() { mpfr_clear(x); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
};

// GMP's rational functions expect canonical operands: no common factor and a positive denominator.
// Code that writes the numerator or denominator directly must call mpq_canonicalize before using
// the value.
struct Rational
{
    mpq_t q;
    Rational() { mpq_init(q); }
    ~Rational() { mpq_clear(q); }
    Rational(const Rational&) = delete;
    Rational& operator=(const Rational&) = delete;
};

// The decimal digits of a natural number.
std::string Digits(const mpz_t value)
{
    // Given a null buffer, GMP allocates the string itself with its current allocation functions,
    // so this pointer is ours to release.
    char* digitsC = mpz_get_str(nullptr, 10, value);
    std::string digits(digitsC);
    void (*freeFunction)(void*, std::size_t) = nullptr;
    // The string must go back through GMP's own free function, which also takes the block's size:
    // the digits and the final null. Plain free would be wrong if other memory functions had been
    // installed.
    mp_get_memory_functions(nullptr, nullptr, &freeFunction);
    freeFunction(digitsC, digits.size() + 1);
    return digits;
}

} // namespace

// Accepts leading spaces, one sign, an optional hexadecimal prefix, then digits up to the very
// end. Trailing spaces are refused, and so is a sign after the prefix.
std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    // An empty or blank text gives npos, which substr would reject with an exception; the minimum
    // turns it into an empty rest.
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    std::string_view rest = text.substr(start);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    int base = 10;
    // The two-character prefix has to be tried first, since its zero is also a valid decimal
    // digit. The sign is already gone, so "-$10" reaches the next branch and reads as -16.
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        rest.remove_prefix(2);
    } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        base = 16;
        rest.remove_prefix(1);
    }

    // Every remaining character a digit of the base, and at least one.
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), base == 16 ? IsHexDigit : IsDecimalDigit))
        return std::nullopt;

    Integer value;
    const std::string digits(rest);
    // The characters were checked above, so a refusal here would mean the model contradicts
    // itself; it stops rather than give an answer.
    if (mpz_set_str(value.z, digits.c_str(), base) != 0)
        std::abort();

    // The range rules, on the whole value at once.
    Integer limit;
    // Leading zeros do not count against the range, because the value is compared and not the
    // number of characters.
    if (base == 16) {
        mpz_ui_pow_ui(limit.z, 2, 32); // eight significant digits at most
        if (mpz_cmp(value.z, limit.z) >= 0)
            return std::nullopt;
        // The 32 bits are a two's-complement pattern.
        auto pattern = static_cast<std::uint32_t>(mpz_get_ui(value.z));
        // Negation modulo 2^32, on unsigned bits so that nothing overflows: "-$1" gives FFFFFFFF,
        // which is -1, and "-$80000000" keeps its pattern and gives -2147483648.
        if (negative)
            pattern = ~pattern + 1;
        return static_cast<std::int32_t>(pattern);
    }
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    mpz_ui_pow_ui(limit.z, 2, 31);
    if (!negative)
        mpz_sub_ui(limit.z, limit.z, 1);
    if (mpz_cmp(value.z, limit.z) > 0)
        return std::nullopt;
    // In 64 bits 2147483648 can be held and negated; in 32 bits that magnitude would not fit.
    const auto magnitude = static_cast<std::int64_t>(mpz_get_ui(value.z));
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The frequency must not be zero, or 300 would be divided by zero; both callers in the fuzz target
// test for it. For 7100 kHz: f is 7.1, the wavelength 42.2535, d 20.0704, a 20.1204, h 6.338 and s
// 10.0352.
Stored Quantities(std::int32_t frequencyKHz)
{
    constexpr mpfr_prec_t kBits = 64;
    constexpr mpfr_rnd_t kNearest = MPFR_RNDN; // ties to even
    // The extended values nearest to the decimals, read once.
    static const struct Constants
    {
        Real factor95{kBits}, extra05{kBits}, factor15{kBits};
        Constants()
        {
            mpfr_set_str(factor95.x, "0.95", 10, kNearest);
            mpfr_set_str(extra05.x, "0.05", 10, kNearest);
            mpfr_set_str(factor15.x, "0.15", 10, kNearest);
        }
    } constants;
    const auto& [factor95, extra05, factor15] = constants;
    Real wavelength(kBits), x(kBits);

    Stored q{};
    mpfr_set_si(x.x, frequencyKHz, kNearest);
    mpfr_div_ui(x.x, x.x, 1000, kNearest);
    q.f = mpfr_get_d(x.x, kNearest);

    // Reloading the stored double drops the bits beyond its 53. The next step must start from that
    // rounded value, not from the 64-bit quotient, or last bits could differ.
    mpfr_set_d(x.x, q.f, kNearest);
    mpfr_ui_div(wavelength.x, 300, x.x, kNearest);
    mpfr_div_ui(x.x, wavelength.x, 2, kNearest);
    mpfr_mul(x.x, x.x, factor95.x, kNearest);
    q.d = mpfr_get_d(x.x, kNearest);

    mpfr_set_d(x.x, q.d, kNearest);
    mpfr_add(x.x, extra05.x, x.x, kNearest);
    q.a = mpfr_get_d(x.x, kNearest);

    // The wavelength is used here with its full 64 bits, as it was computed; it has not passed
    // through a double.
    mpfr_mul(x.x, wavelength.x, factor15.x, kNearest);
    q.h = mpfr_get_d(x.x, kNearest);

    mpfr_set_d(x.x, q.d, kNearest);
    mpfr_div_ui(x.x, x.x, 2, kNearest);
    q.s = mpfr_get_d(x.x, kNearest);
    return q;
}

std::string Length(double metres, char decimalSeparator)
{
    // A double times 100 needs at most 60 bits: exact at 128.
    Real hundredths(128);
    mpfr_set_d(hundredths.x, metres, MPFR_RNDN);
    mpfr_mul_ui(hundredths.x, hundredths.x, 100, MPFR_RNDN);
    // 0.125 m is exactly 12.5 hundredths and becomes 13, hence "0.13m".
    mpfr_round(hundredths.x, hundredths.x); // halves away from zero
    Integer count;
    mpfr_get_z(count.z, hundredths.x, MPFR_RNDN);

    // The sign is taken after rounding, so -0.001 m gives "0.00m" without a minus.
    const bool negative = mpz_sgn(count.z) < 0;
    mpz_abs(count.z, count.z);
    std::string digits = Digits(count.z);

    // At least three digits leave one before the separator: a count of 5 becomes "005", then
    // "0.05m".
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    std::string text = negative ? "-" : "";
    text += digits.substr(0, digits.size() - 2);
    text += decimalSeparator;
    text += digits.substr(digits.size() - 2);
    text += 'm';
    return text;
}

std::string FeetInches(double metres)
{
    if (std::isnan(metres))
        return "NAN";
    if (std::isinf(metres))
        return metres < 0 ? "-INF" : "INF";
    // Eighths of an inch: metres / (0.0254 / 8) = metres x 40000 / 127, and
    // the nearest integer, halves up, is the floor of that plus a half.
    Rational eighths, factor;
    // The rational conversion needs a finite number, hence the returns above. Working on the
    // absolute value makes halves up mean halves away from zero.
    mpq_set_d(eighths.q, std::fabs(metres)); // exact
    mpq_set_ui(factor.q, 40000, 127);
    mpq_mul(eighths.q, eighths.q, factor.q);
    mpq_set_ui(factor.q, 1, 2);
    mpq_add(eighths.q, eighths.q, factor.q);
    Integer count, feet;
    mpz_fdiv_q(count.z, mpq_numref(eighths.q), mpq_denref(eighths.q));
    // A foot is 12 x 8 = 96 eighths. 20.1204 m is 6337.13 eighths, rounded to 6337: 66 feet and a
    // rest of 1, written 66' 0 1/8".
    const unsigned long rest = mpz_fdiv_q_ui(feet.z, count.z, 96);

    std::string text = metres < 0 && mpz_sgn(count.z) != 0 ? "-" : "";
    text += Digits(feet.z) + "' " + std::to_string(rest / 8);
    if (const unsigned long eighth = rest % 8; eighth != 0) {
        // Reduces the fraction: 6 eighths have the divisor 2 in common and become 3/4.
        const unsigned long divisor = std::gcd(eighth, 8ul);
        text += " " + std::to_string(eighth / divisor) + "/" + std::to_string(8 / divisor);
    }
    return text + "\"";
}

namespace {

// Where a decimal number that starts the text ends: leading spaces, a sign,
// digits, and after a full stop or a comma at least one more digit;
// npos when no such number starts the text.
std::size_t DecimalEnd(std::string_view text)
{
    constexpr std::string_view kDigits = "0123456789";
    std::size_t at = std::min(text.find_first_not_of(' '), text.size());
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t integerEnd = std::min(text.find_first_not_of(kDigits, at), text.size());
    // At least one digit must come before any separator, so ".5" is no number.
    if (integerEnd == at)
        return std::string_view::npos;
    if (integerEnd == text.size() || (text[integerEnd] != '.' && text[integerEnd] != ','))
        return integerEnd;
    const std::size_t decimalsEnd = std::min(text.find_first_not_of(kDigits, integerEnd + 1), text.size());
    // "7." is refused as a whole and does not end at the 7, while "7.1MHz" ends at index 3.
    return decimalsEnd == integerEnd + 1 ? std::string_view::npos : decimalsEnd;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

FrequencyReading Refused(std::string_view text, const char* fault)
{
    return {std::nullopt, "''" + std::string(text) + "''" + fault};
}

// A whole decimal number times the unit, as a rational, then its rules.
FrequencyReading Valued(std::string_view text, std::string_view number, unsigned long unit)
{
    // The caller has matched the number with DecimalEnd, so there is a non-blank character to find
    // and at least one digit behind the sign.
    number.remove_prefix(number.find_first_not_of(' '));
    const bool negative = number.front() == '-';
    if (number.front() == '+' || number.front() == '-')
        number.remove_prefix(1);
    std::string digits;
    std::size_t decimals = 0;
    for (const char c : number) {
        // The digits gathered so far give the separator's position: in "7.125" the size is 5 and
        // one digit is held, so 5 - 1 - 1 = 3 decimals.
        if (c == '.' || c == ',')
            decimals = number.size() - digits.size() - 1;
        else
            digits += c;
    }
    Rational value;
    mpz_set_str(mpq_numref(value.q), digits.c_str(), 10);
    mpz_ui_pow_ui(mpq_denref(value.q), 10, decimals);
    mpq_canonicalize(value.q);
    // The unit can share factors with the denominator, so the value is reduced again: 7.1 MHz is
    // 71/10, then 71000/10, then 7100/1. Only in reduced form does a denominator of 1 mean a whole
    // number; 7.1234 MHz ends as 35617/5 and is refused.
    mpz_mul_ui(mpq_numref(value.q), mpq_numref(value.q), unit);
    mpq_canonicalize(value.q);
    if (negative)
        mpq_neg(value.q, value.q);
    if (mpz_cmp_ui(mpq_denref(value.q), 1) != 0)
        return Refused(text, " n'est pas un nombre entier de kHz");
    if (mpz_cmp_si(mpq_numref(value.q), -2147483647L - 1) < 0 ||
        mpz_cmp_si(mpq_numref(value.q), 2147483647L) > 0)
        return Refused(text, " n'est pas entre -2147483648 et 2147483647 kHz");
    return {static_cast<std::int32_t>(mpz_get_si(mpq_numref(value.q))), ""};
}

} // namespace

// Tries the text with a unit first, then as a plain integer in kHz, and last looks for the message
// that best says why it is refused. The order decides which message a text gets.
FrequencyReading ReadFrequencyWithUnit(std::string_view text)
{
    // The lowered copy serves only to recognise the unit; the messages quote the text as it was
    // given.
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const bool kHz = lower.ends_with("khz");
    if (kHz || lower.ends_with("mhz")) {
        const std::string_view number = text.substr(0, text.size() - 3);
        if (DecimalEnd(number) == number.size())
            return Valued(text, number, kHz ? 1 : 1000);
        const std::size_t trimmed = number.find_last_not_of(' ') + 1; // 0 when all blank
        if (trimmed != 0 && trimmed < number.size() && DecimalEnd(number.substr(0, trimmed)) == trimmed)
            return Refused(text, " a une espace avant son unité");
        return Refused(text, " n'est pas un nombre décimal valide");
    }
    // Comes before the search for a missing unit, so that "7100" and "$1BBC" are taken as kHz.
    if (const auto integer = ReadInteger(text))
        return {*integer, ""};
    const std::size_t end = DecimalEnd(text);
    // The separator is required here: "7.1" lacks its unit, but "3000000000" is an integer out of
    // range and falls through to the last message.
    if (end == text.size() && text.find_first_of(".,") != std::string_view::npos)
        return Refused(text, " n'a pas d'unité : un nombre décimal finit par kHz ou MHz");
    if (end != std::string_view::npos && end < text.size()) {
        // Spaces between number and unit are skipped, so "7 W" is told about its unit. If only
        // spaces follow the number, nothing is left and the general message applies.
        const std::string_view unit = text.substr(std::min(text.find_first_not_of(' ', end), text.size()));
        if (!unit.empty() && std::all_of(unit.begin(), unit.end(), IsLetter))
            return Refused(text, " n'est ni en kHz ni en MHz");
    }
    return Refused(text, " n'est pas une valeur entière valide");
}

} // namespace reference
