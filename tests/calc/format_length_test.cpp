// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "format_length.h"

#include <limits>
#include <string>

namespace {

struct Formatted
{
    double value;
    std::string text;
};

class FormatLengthTest : public testing::TestWithParam<Formatted>
{
};

TEST_P(FormatLengthTest, Text)
{
    EXPECT_EQ(razu::FormatLength(GetParam().value, '.'), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatLengthTest,
    testing::Values(
        Formatted{0.0, "0.00"}, Formatted{-0.0, "0.00"}, Formatted{1.0, "1.00"},
        Formatted{20.1204, "20.12"}, Formatted{0.5, "0.50"}, Formatted{0.01, "0.01"},
        // Exact halves round away from zero, not to even.
        Formatted{5.625, "5.63"}, Formatted{7.125, "7.13"}, Formatted{0.125, "0.13"},
        Formatted{-7.125, "-7.13"}, Formatted{0.375, "0.38"},
        // Just below a half: the stored value decides.
        Formatted{1.005, "1.00"}, Formatted{1484.425, "1484.42"},
        // The exact decimal value of the stored double decides, to the last
        // of its many digits: 2.675 and 0.015 lie just below, 0.005 just
        // above the half.
        Formatted{2.675, "2.67"}, Formatted{0.015, "0.01"}, Formatted{0.005, "0.01"},
        Formatted{0x1.fffffffffffffp-1, "1.00"}, Formatted{0x1p-1074 * 3, "0.00"},
        // Carries through nines, into a new digit.
        Formatted{9.996, "10.00"}, Formatted{99.999, "100.00"}, Formatted{-0.999, "-1.00"},
        // Rounding to zero drops the sign.
        Formatted{-0.001, "0.00"}, Formatted{-0.004999, "0.00"}, Formatted{-0.0051, "-0.01"},
        Formatted{std::numeric_limits<double>::denorm_min(), "0.00"},
        // No grouping, no exponent.
        Formatted{1234567.891, "1234567.89"}, Formatted{1e20, "100000000000000000000.00"},
        Formatted{-142499.95, "-142499.95"},
        // Eighteen significant digits are rounded first, ties to even: the
        // third decimal is then gone, and ...0.125 ends in 2.
        Formatted{1e15 + 0.125, "1000000000000000.12"},
        Formatted{1e15 + 0.375, "1000000000000000.38"},
        Formatted{1e14 + 0.125, "100000000000000.13"}));

TEST(FormatLength, SeparatorAndSpecialValues)
{
    EXPECT_EQ(razu::FormatLength(20.1204, ','), "20,12");
    EXPECT_EQ(razu::FormatLength(-0.0051, ','), "-0,01");
    EXPECT_EQ(razu::FormatLength(std::numeric_limits<double>::infinity(), '.'), "INF");
    EXPECT_EQ(razu::FormatLength(-std::numeric_limits<double>::infinity(), '.'), "-INF");
    EXPECT_EQ(razu::FormatLength(std::numeric_limits<double>::quiet_NaN(), '.'), "NAN");
    EXPECT_EQ(razu::FormatLength(std::numeric_limits<double>::max(), '.').size(), 309u + 3u);
}

} // namespace
