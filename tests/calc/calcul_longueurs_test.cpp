// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "calcul_longueurs.h"
#include "case_table.h"
#include "frequency_with_unit.h"
#include "portable_extended.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Each arithmetic path that can be built here: the software one always, the
// processor's long double where it has a 64-bit significand.
using Paths = std::conditional_t<razu::kHardwareExtended,
                                 testing::Types<razu::PortableExtended, long double>,
                                 testing::Types<razu::PortableExtended>>;

// The cases every suite shares (tests/cases/cases.json): the worked table,
// the signs of large negative frequencies, halves at the third decimal, and
// cases where only the 64-bit-significand steps give the right digits
// (plain double would give 3.12m, 78.12m and a lower wire of 0.15m).
const razu::cases::CaseTable& kCases = razu::cases::Cases();

template <class Ext>
class CalculLongueursTest : public testing::Test
{
};
TYPED_TEST_SUITE(CalculLongueursTest, Paths);

TYPED_TEST(CalculLongueursTest, WorkedResults)
{
    for (const razu::cases::CalculCase& row : kCases.calcul) {
        SCOPED_TRACE(row.name);
        const auto texts = razu::CalculLongueursWith<TypeParam>(row.text, row.separator);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(*texts, row.metres);
    }
}

// The stored double decides: 1484.425 is stored just below, and the tiny
// negative lower wire of -2850000 kHz shows without a sign.
TYPED_TEST(CalculLongueursTest, StoredValueDecidesTheLowerWire)
{
    for (const auto& [text, lowerWire] : {std::pair{"96", "1484.42m"}, {"-2850000", "0.00m"}}) {
        SCOPED_TRACE(text);
        const auto texts = razu::CalculLongueursWith<TypeParam>(text, '.');
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ((*texts)[razu::Longueur::LowerWire], lowerWire);
    }
}

TYPED_TEST(CalculLongueursTest, EmptyOrZeroGivesNoTexts)
{
    for (const razu::cases::NoChangeCase& row : kCases.noChange) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(razu::CalculLongueursWith<TypeParam>(row.text, '.').has_value());
    }
}

// The frequency as the reader gives it, which the page shows and writes
// into its address: the window's reading, or razu-calc's with a unit.
TEST(FrequencyKHz, TheReadersValue)
{
    for (const razu::cases::CalculCase& row : kCases.calcul) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(razu::FrequencyKHz(row.text, razu::ConvertInteger), row.frequencyKHz);
    }
    for (const razu::cases::NoChangeCase& row : kCases.noChange) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(razu::FrequencyKHz(row.text, razu::ConvertInteger), std::nullopt);
    }
    EXPECT_EQ(razu::FrequencyKHz("7,1MHz", razu::ReadFrequencyWithUnit), 7100);
    EXPECT_EQ(razu::FrequencyKHz("0MHz", razu::ReadFrequencyWithUnit), std::nullopt);
    EXPECT_THROW(razu::FrequencyKHz("7.1MHz"), razu::EConvertError);
}

TYPED_TEST(CalculLongueursTest, ConversionErrorPassesThrough)
{
    for (const razu::cases::BadTextCase& row : kCases.badText) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(razu::CalculLongueursWith<TypeParam>(row.text, '.'), razu::EConvertError);
    }
}

TEST(CalculLongueurs, DefaultPathIsExtended)
{
    EXPECT_EQ(std::numeric_limits<razu::Extended>::digits, 64);
    EXPECT_EQ(razu::ComputeQuantities<razu::Extended>(14400),
              razu::ComputeQuantities<razu::PortableExtended>(14400));
}

TEST(CalculLongueurs, ConstantsAreTheNearestExtendedValues)
{
    if constexpr (razu::kHardwareExtended) {
        // The hardware parses decimal literals to the nearest value itself.
        EXPECT_EQ(razu::ExtendedFromBits<long double>(0xf333333333333333u, -64), 0.95L);
        EXPECT_EQ(razu::ExtendedFromBits<long double>(0xcccccccccccccccdu, -68), 0.05L);
        EXPECT_EQ(razu::ExtendedFromBits<long double>(0x999999999999999au, -66), 0.15L);
    } else {
        GTEST_SKIP() << "long double has no 64-bit significand here";
    }
}

// Both paths must store the very same doubles. Checked on a contiguous range
// around the amateur bands and on random 32-bit frequencies.
TEST(CalculLongueurs, PathsAgree)
{
    if constexpr (!razu::kHardwareExtended) {
        GTEST_SKIP() << "only the portable path exists here";
    } else {
        const auto agree = [](std::int32_t n) {
            return razu::ComputeQuantities<long double>(n) ==
                   razu::ComputeQuantities<razu::PortableExtended>(n);
        };
        int differences = 0;
        for (std::int32_t n = -20000; n <= 60000; ++n)
            differences += n != 0 && !agree(n);
        std::mt19937 random(20261215);
        for (int i = 0; i < 100000; ++i) {
            const auto n = static_cast<std::int32_t>(random());
            differences += n != 0 && !agree(n);
        }
        EXPECT_EQ(differences, 0);
    }
}

// The extended steps matter: at 22800 kHz they store the spacing as the
// double nearest 300 / 22.8 x 0.15 = 75/38 exactly, where the same steps in
// double stop one unit short, so a path that computed in double would be
// caught.
TEST(CalculLongueurs, DiffersFromPlainDouble)
{
    const razu::Quantities q = razu::ComputeQuantities<razu::Extended>(22800);
    const double f = 22800 / 1000.0;
    const double h = 300 / f * 0.15;
    EXPECT_EQ(q.h, 0x1.f9435e50d7943p+0);
    EXPECT_EQ(h, std::nextafter(q.h, 0.0));
    EXPECT_NE(q.h, h);
}

} // namespace

// Longueur::Count is not a length: the texts are reached by it only by
// mistake, which throws rather than reaching past them.
TEST(LongueurTexts, CountIsNoIndex)
{
    razu::LongueurTexts texts;
    EXPECT_THROW(texts[razu::Longueur::Count], std::out_of_range);
    const razu::LongueurTexts& constant = texts;
    EXPECT_THROW(constant[razu::Longueur::Count], std::out_of_range);
}
