// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The arithmetic type of the calculation: a binary floating-point type with
// a 64-bit significand, rounding to nearest with ties to even. The x87
// `long double` of x86 compilers is exactly that; elsewhere (MSVC, ARM,
// valgrind) Boost's software type of the same format stands in for it, so
// that every platform prints the same digits. Where `long double` serves,
// Boost is not even included: its headers start the standard streams, which
// the window program would pay for at every start.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace razu {

inline constexpr bool kHardwareExtended = std::numeric_limits<long double>::digits == 64;
static_assert(kHardwareExtended == (LDBL_MANT_DIG == 64));

} // namespace razu

#if LDBL_MANT_DIG != 64 || defined(RAZU_PORTABLE_EXTENDED)
#include "portable_extended.h"
namespace razu {
using Extended = PortableExtended;
}
#else
namespace razu {
using Extended = long double;
}
#endif

namespace razu {

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the calculation needs a 64-bit significand");

// A value given by its exact 64-bit significand and binary exponent, so that
// both types hold the very same constant whatever their decimal parsers do.
template <class Ext>
Ext ExtendedFromBits(std::uint64_t significand, int exponent)
{
    using std::ldexp;
    return ldexp(Ext(significand), exponent);
}

// Conversions between double and the software type through the exact bits
// of both. Boost's own conversions loop over the value in small pieces and
// each cost about as much as a division, which made the software path of
// the calculation twice as slow as it needs to be.
namespace detail {

static_assert(std::numeric_limits<double>::is_iec559);
inline constexpr int kDoubleFractionBits = std::numeric_limits<double>::digits - 1; // 52
inline constexpr std::uint64_t kDoubleFractionMask = (std::uint64_t{1} << kDoubleFractionBits) - 1;
inline constexpr int kDoubleExponentBias = std::numeric_limits<double>::max_exponent - 1; // 1023

// std::bit_cast, which Emscripten's C++ library does not have yet.
template <class To, class From>
To BitCast(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

} // namespace detail

// A double as the calculation's type: always exact.
template <class Ext>
Ext ExtendedFromDouble(double value)
{
    if constexpr (std::is_floating_point_v<Ext>) {
        return static_cast<Ext>(value);
    } else {
        const auto bits = detail::BitCast<std::uint64_t>(value);
        const int biasedExponent = static_cast<int>((bits >> detail::kDoubleFractionBits) & 0x7ff);
        // Zero, subnormals, infinities and NaN are rare enough for Boost.
        if (biasedExponent == 0 || biasedExponent == 0x7ff)
            return Ext(value);
        const auto significand = static_cast<std::int64_t>(
            (bits & detail::kDoubleFractionMask) | (std::uint64_t{1} << detail::kDoubleFractionBits));
        using std::ldexp;
        const Ext magnitude = ldexp(Ext(significand), biasedExponent -
                                                          detail::kDoubleExponentBias -
                                                          detail::kDoubleFractionBits);
        return std::signbit(value) ? -magnitude : magnitude;
    }
}

// A value of the calculation's type stored to double: rounded to nearest,
// ties to even. For the software type the 64-bit significand is rounded to
// 53 bits in integer arithmetic, which does not depend on how a platform
// converts 64-bit integers to double. Results that would not be normal
// doubles go through Boost.
template <class Ext>
double StoredDouble(const Ext& value)
{
    if constexpr (std::is_floating_point_v<Ext>) {
        return static_cast<double>(value);
    } else {
        // Boost's own functions, found through the type.
        using std::abs;
        using std::frexp;
        using std::isfinite;
        using std::ldexp;
        constexpr int kDroppedBits = 64 - std::numeric_limits<double>::digits; // 11
        if (value == 0 || !isfinite(value))
            return static_cast<double>(value);
        int exponent = 0;
        const Ext fraction = frexp(abs(value), &exponent); // 0.5 <= fraction < 1
        // The double's biased exponent, for a significand in [1, 2).
        int biasedExponent = exponent - 1 + detail::kDoubleExponentBias;
        if (biasedExponent < 1 || biasedExponent > 0x7fe)
            return static_cast<double>(value);
        const auto significand = ldexp(fraction, 64).template convert_to<std::uint64_t>();
        std::uint64_t kept = significand >> kDroppedBits; // 53 bits, the top one set
        const std::uint64_t dropped = significand & ((std::uint64_t{1} << kDroppedBits) - 1);
        const std::uint64_t half = std::uint64_t{1} << (kDroppedBits - 1);
        if (dropped > half || (dropped == half && (kept & 1) != 0))
            ++kept;
        if (kept >> (detail::kDoubleFractionBits + 1) != 0) { // carried into 2^53
            kept >>= 1;
            if (++biasedExponent > 0x7fe)
                return static_cast<double>(value);
        }
        const std::uint64_t bits = (std::uint64_t{value < 0} << 63) |
                                   (static_cast<std::uint64_t>(biasedExponent)
                                    << detail::kDoubleFractionBits) |
                                   (kept & detail::kDoubleFractionMask);
        return detail::BitCast<double>(bits);
    }
}

} // namespace razu
