// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#pragma once

// The software stand-in for an x87 `long double`: Boost's binary floating
// type with a 64-bit significand. The calculation uses it where `long double`
// is shorter (extended.h); the tests and benchmarks run it everywhere beside
// the hardware type.

#include <limits>

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace razu {

using PortableExtended = boost::multiprecision::cpp_bin_float_double_extended;

static_assert(std::numeric_limits<PortableExtended>::digits == 64);

} // namespace razu
