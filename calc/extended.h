#pragma once

// The arithmetic type of the calculation: a binary floating-point type with
// a 64-bit significand, rounding to nearest with ties to even. The x87
// `long double` of x86 compilers is exactly that; elsewhere (MSVC, ARM,
// valgrind) Boost's software type of the same format stands in for it, so
// that every platform prints the same digits.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace razu {

using PortableExtended = boost::multiprecision::cpp_bin_float_double_extended;

inline constexpr bool kHardwareExtended = std::numeric_limits<long double>::digits == 64;

#if defined(RAZU_PORTABLE_EXTENDED)
using Extended = PortableExtended;
#else
using Extended = std::conditional_t<kHardwareExtended, long double, PortableExtended>;
#endif

static_assert(std::numeric_limits<PortableExtended>::digits == 64);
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

} // namespace razu
