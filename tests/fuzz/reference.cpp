// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include "reference.h"

#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <cstdlib>

namespace reference {

namespace {

bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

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

struct Real
{
    mpfr_t x;
    explicit Real(mpfr_prec_t precision) { mpfr_init2(x, precision); }
    ~Real() { mpfr_clear(x); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
};

} // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    std::string_view rest = text.substr(start);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    int base = 10;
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
    if (mpz_set_str(value.z, digits.c_str(), base) != 0)
        std::abort();

    // The range rules, on the whole value at once.
    Integer limit;
    if (base == 16) {
        mpz_ui_pow_ui(limit.z, 2, 32); // eight significant digits at most
        if (mpz_cmp(value.z, limit.z) >= 0)
            return std::nullopt;
        // The 32 bits are a two's-complement pattern.
        auto pattern = static_cast<std::uint32_t>(mpz_get_ui(value.z));
        if (negative)
            pattern = ~pattern + 1;
        return static_cast<std::int32_t>(pattern);
    }
    mpz_ui_pow_ui(limit.z, 2, 31);
    if (!negative)
        mpz_sub_ui(limit.z, limit.z, 1);
    if (mpz_cmp(value.z, limit.z) > 0)
        return std::nullopt;
    const auto magnitude = static_cast<std::int64_t>(mpz_get_ui(value.z));
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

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

    mpfr_set_d(x.x, q.f, kNearest);
    mpfr_ui_div(wavelength.x, 300, x.x, kNearest);
    mpfr_div_ui(x.x, wavelength.x, 2, kNearest);
    mpfr_mul(x.x, x.x, factor95.x, kNearest);
    q.d = mpfr_get_d(x.x, kNearest);

    mpfr_set_d(x.x, q.d, kNearest);
    mpfr_add(x.x, extra05.x, x.x, kNearest);
    q.a = mpfr_get_d(x.x, kNearest);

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
    mpfr_round(hundredths.x, hundredths.x); // halves away from zero
    Integer count;
    mpfr_get_z(count.z, hundredths.x, MPFR_RNDN);

    const bool negative = mpz_sgn(count.z) < 0;
    mpz_abs(count.z, count.z);
    char* digitsC = mpz_get_str(nullptr, 10, count.z);
    std::string digits(digitsC);
    void (*freeFunction)(void*, std::size_t) = nullptr;
    mp_get_memory_functions(nullptr, nullptr, &freeFunction);
    freeFunction(digitsC, digits.size() + 1);

    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    std::string text = negative ? "-" : "";
    text += digits.substr(0, digits.size() - 2);
    text += decimalSeparator;
    text += digits.substr(digits.size() - 2);
    text += 'm';
    return text;
}

} // namespace reference
