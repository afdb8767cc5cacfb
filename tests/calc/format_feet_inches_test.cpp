// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "calcul_longueurs.h"
#include "case_table.h"
#include "feet_inches_model.h"
#include "format_feet_inches.h"
#include "portable_extended.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

struct Written
{
    double metres;
    std::string text;
};

void PrintTo(const Written& written, std::ostream* out)
{
    *out << std::hexfloat << written.metres << " m";
}

class FormatFeetInchesTest : public testing::TestWithParam<Written>
{
};

// The texts, worked out by hand and with exact rationals. An exact tie of
// an eighth of an inch needs a length that is an odd multiple of 127/128 m:
// 0.9921875 m is 39 1/16 inches exactly.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatFeetInchesTest,
    testing::Values(
        Written{20.12, "66' 0 1/8\""}, Written{0.0254, "0' 1\""}, Written{1.0, "3' 3 3/8\""},
        Written{0.3048, "1' 0\""},
        // Ties away from zero, then reduced: 117 3/16 inches gives 117 1/4,
        // 195 5/16 gives 195 3/8; just below a tie goes down.
        Written{0.9921875, "3' 3 1/8\""}, Written{-0.9921875, "-3' 3 1/8\""},
        Written{2.9765625, "9' 9 1/4\""}, Written{4.9609375, "16' 3 3/8\""},
        Written{std::nextafter(0.9921875, 0.0), "3' 3\""},
        // 11 15/16 inches carries into the next foot, exactly on the tie
        // (1835 15/16 inches) and just above it (0.3032125 m is just below).
        Written{46.6328125, "153' 0\""}, Written{std::nextafter(46.6328125, 0.0), "152' 11 7/8\""},
        Written{-46.6328125, "-153' 0\""}, Written{0.3032125, "0' 11 7/8\""},
        Written{std::nextafter(0.3032125, 1.0), "1' 0\""},
        // Zero and what rounds to it have no sign; an eighth keeps it.
        Written{0.0, "0' 0\""}, Written{-0.0, "0' 0\""}, Written{-0.001, "0' 0\""},
        Written{std::numeric_limits<double>::denorm_min(), "0' 0\""},
        Written{-0.002, "-0' 0 1/8\""},
        // The longest lower wire, then lengths no frequency gives: from
        // 2^46 m on, the value in eighths is an integer over 127, 63/127 and
        // 64/127 above a whole number here.
        Written{142500.05, "467519' 10 1/4\""}, Written{1e20, "328083989501312335958' 0 1/8\""},
        Written{0x1.0000000000064p+46, "230868583260057' 7 3/8\""},
        Written{0x1.000000000000bp+46, "230868583260053' 0 3/4\""}));

TEST_P(FormatFeetInchesTest, Text)
{
    EXPECT_EQ(razu::FormatFeetInches(GetParam().metres), GetParam().text);
}

TEST_P(FormatFeetInchesTest, ModelAgrees)
{
    EXPECT_TRUE(feet_inches_model::Agrees(GetParam().metres, GetParam().text));
}

// The model catches what it is there for.
TEST(FeetInchesModel, RefusesWrongTexts)
{
    for (const char* text : {"3' 3\"", "3' 3 2/8\"", "3' 3 1/4\"", "2' 15 1/8\"", "-3' 3 1/8\"",
                             "03' 3 1/8\"", "3'3 1/8\"", "3' 3 1/8", "3' 3 1/16\""})
        EXPECT_FALSE(feet_inches_model::Agrees(0.9921875, text)) << text;
    EXPECT_FALSE(feet_inches_model::Agrees(-0.001, "-0' 0\""));
}

TEST(FormatFeetInches, SpecialValues)
{
    EXPECT_EQ(razu::FormatFeetInches(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(razu::FormatFeetInches(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(razu::FormatFeetInches(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FormatFeetInches, LargestDouble)
{
    const double largest = std::numeric_limits<double>::max();
    const std::string text = razu::FormatFeetInches(largest);
    EXPECT_EQ(text.size(), 309u + 8u) << text;
    EXPECT_TRUE(feet_inches_model::Agrees(largest, text));
    EXPECT_EQ(razu::FormatFeetInches(-largest), "-" + text);
}

// The lengths of a calculation in feet, in the window's order, for each
// row of the shared cases that writes them out: the worked frequency and
// the ends of the range among them.
TEST(FormatQuantitiesInFeet, WorkedResults)
{
    int rows = 0;
    for (const razu::cases::CalculCase& row : razu::cases::Cases().calcul) {
        if (!row.feet)
            continue;
        SCOPED_TRACE(row.name);
        ++rows;
        EXPECT_EQ(razu::FormatQuantitiesInFeet(razu::ComputeQuantities<razu::Extended>(row.frequencyKHz)),
                  *row.feet);
        EXPECT_EQ(razu::FormatQuantitiesInFeet(razu::ComputeQuantities<razu::PortableExtended>(row.frequencyKHz)),
                  *row.feet);
    }
    EXPECT_GT(rows, 0) << "no row in feet";
}

// Every length of every frequency around the amateur bands, and of random
// 32-bit frequencies, held to the exact model.
TEST(FormatFeetInches, ExactOverTheRange)
{
    int wrong = 0;
    const auto check = [&wrong](std::int32_t frequency) {
        const razu::Quantities q = razu::ComputeQuantities<razu::Extended>(frequency);
        for (const double metres : {q.a, q.h, q.s}) {
            const std::string text = razu::FormatFeetInches(metres);
            if (!feet_inches_model::Agrees(metres, text) && ++wrong <= 10)
                ADD_FAILURE() << frequency << " kHz: " << std::hexfloat << metres << " m as " << text;
        }
    };
    for (std::int32_t frequency = -100000; frequency <= 100000; ++frequency)
        if (frequency != 0)
            check(frequency);
    std::mt19937 random(20261215);
    for (int i = 0; i < 200000; ++i)
        if (const auto frequency = static_cast<std::int32_t>(random()); frequency != 0)
            check(frequency);
    EXPECT_EQ(wrong, 0);
}

} // namespace
