// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "extended.h"
#include "portable_extended.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace {

using razu::PortableExtended;

struct Significand
{
    std::uint64_t bits; // the 64-bit significand, top bit set
    int exponent;       // value = bits * 2^exponent
    const char* why;

    // gtest finds this by argument-dependent lookup and names a failing case by its reason instead
    // of dumping its bytes.
    friend void PrintTo(const Significand& s, std::ostream* out) { *out << s.why; }
};

// The software type's own conversion to double is slow but rounds
// correctly; the fast one must agree with it, and with the processor's
// long double where there is one, bit for bit.
class StoredDoubleTest : public testing::TestWithParam<Significand>
{
};

// Each value is built exactly in the software type, then narrowed by StoredDouble and by the
// reference conversion.
TEST_P(StoredDoubleTest, RoundsLikeBoostAndTheHardware)
{
    const Significand& p = GetParam();
    // Ties go to even, so a negative value must round to the mirror image of the positive one.
    for (const int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        const PortableExtended value = sign * razu::ExtendedFromBits<PortableExtended>(p.bits, p.exponent);
        const double stored = razu::StoredDouble(value);
        const double reference = static_cast<double>(value);
        // The sign is compared apart because -0.0 == 0.0, which would hide a sign lost when a tiny
        // value becomes zero.
        EXPECT_EQ(std::signbit(stored), std::signbit(reference));
        EXPECT_TRUE(stored == reference || (std::isnan(stored) && std::isnan(reference)))
            << stored << " != " << reference;
        if constexpr (razu::kHardwareExtended) {
            // With a 64-bit significand this product is exact, so the only rounding is the
            // processor's own in the cast below.
            const long double hardware = sign * std::ldexp(static_cast<long double>(p.bits), p.exponent);
            EXPECT_EQ(stored, static_cast<double>(hardware));
        }
    }
}

// A normal double keeps 53 of the 64 bits, so the low 11 are dropped and 0x400 is exactly half a
// unit. In ...0400 the last kept bit (0x800) is 0, so the tie goes down; in ...0c00 it is 1, so it
// goes up to ...1000. Below 2^-1022 fewer bits are kept, so the rounding position moves with the
// exponent.
INSTANTIATE_TEST_SUITE_P(
    Rounding, StoredDoubleTest,
    testing::Values(
        Significand{0x8000000000000000u, -63, "one, nothing dropped"},
        Significand{0x8000000000000400u, -63, "tie, kept bits even: down"},
        Significand{0x8000000000000c00u, -63, "tie, kept bits odd: up"},
        Significand{0x80000000000003ffu, -63, "just below a tie"},
        Significand{0x8000000000000401u, -63, "just above a tie"},
        Significand{0xfffffffffffffc00u, -63, "tie that carries into the next power of two"},
        Significand{0xffffffffffffffffu, 0, "all ones: carries"},
        Significand{0xcccccccccccccccdu, -68, "0.05 as the calculation holds it"},
        Significand{0x999999999999999au, -66, "0.15 as the calculation holds it"},
        Significand{0x8000000000000000u, -1085, "smallest normal double"},
        Significand{0xfffffffffffffc00u, -1086, "rounds up into the smallest normal"},
        Significand{0x8000000000000400u, -1090, "subnormal result"},
        Significand{0xc000000000000000u, -1140, "subnormal, half the smallest"},
        Significand{0xfffffffffffff800u, 960, "largest double"},
        Significand{0xfffffffffffffc00u, 960, "tie above the largest double: infinity"},
        Significand{0x8000000000000000u, 2000, "far beyond double: infinity"},
        Significand{0x8000000000000000u, -3000, "far below double: zero"}));

// Equality cannot tell the two zeros apart, hence signbit.
TEST(StoredDouble, ZeroKeepsItsSign)
{
    EXPECT_FALSE(std::signbit(razu::StoredDouble(PortableExtended(0.0))));
    EXPECT_TRUE(std::signbit(razu::StoredDouble(PortableExtended(-0.0))));
}

class ExtendedFromDoubleTest : public testing::TestWithParam<double>
{
};

// A double's 53 bits fit in the 64-bit significand, so widening must lose nothing and narrowing
// again must give back the same double.
TEST_P(ExtendedFromDoubleTest, IsExact)
{
    // For 0.0 the negated value is -0.0, which makes the sign check below count.
    for (const double value : {GetParam(), -GetParam()}) {
        SCOPED_TRACE(value);
        const PortableExtended converted = razu::ExtendedFromDouble<PortableExtended>(value);
        EXPECT_EQ(converted, PortableExtended(value));
        EXPECT_EQ(std::signbit(static_cast<double>(converted)), std::signbit(value));
        EXPECT_EQ(razu::StoredDouble(converted), value);
    }
}

// The last two values are subnormal: they lack the implicit leading bit, so their significand has
// to be shifted up until its top bit is set.
INSTANTIATE_TEST_SUITE_P(
    Values, ExtendedFromDoubleTest,
    testing::Values(0.0, 1.0, 7.1, 0.001, 2147483.648, 300.0 / 7.1,
                    std::nextafter(1.0, 2.0), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
                    std::numeric_limits<double>::min() / 3));

// The special values must survive widening as well. NaN never equals itself, so it is checked with
// isnan after the round trip rather than by comparison.
TEST(ExtendedFromDouble, InfinityStaysInfinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(boost::multiprecision::isinf(razu::ExtendedFromDouble<PortableExtended>(inf)));
    EXPECT_TRUE(std::isnan(razu::StoredDouble(
        razu::ExtendedFromDouble<PortableExtended>(std::numeric_limits<double>::quiet_NaN()))));
}

} // namespace
