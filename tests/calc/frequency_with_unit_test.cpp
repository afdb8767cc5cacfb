// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "frequency_with_unit.h"

#include <cstdint>
#include <string>

namespace {

struct Reading
{
    std::string text;
    std::int32_t kHz;
};

class ReadFrequencyTest : public testing::TestWithParam<Reading>
{
};

TEST_P(ReadFrequencyTest, Value)
{
    EXPECT_EQ(razu::ReadFrequencyWithUnit(GetParam().text), GetParam().kHz);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ReadFrequencyTest,
    testing::Values(
        // The unit in any case, a full stop or a comma, up to three
        // decimals that count, and zeros after them.
        Reading{"7.1MHz", 7100}, Reading{"7,1MHz", 7100}, Reading{"7100kHz", 7100},
        Reading{"7.1mhz", 7100}, Reading{"7100KHZ", 7100}, Reading{"3,573MHz", 3573},
        Reading{"7.1000000MHz", 7100}, Reading{"7100.000kHz", 7100}, Reading{"007.1MHz", 7100},
        // Blanks in front and a sign, as for a plain number.
        Reading{"  7.1MHz", 7100}, Reading{"+7.1MHz", 7100}, Reading{"-7,1MHz", -7100},
        Reading{"-1kHz", -1},
        // The ends of the range, and zero.
        Reading{"2147483.647MHz", 2147483647}, Reading{"-2147483.648MHz", -2147483647 - 1},
        Reading{"2147483647kHz", 2147483647}, Reading{"0.001MHz", 1}, Reading{"0MHz", 0},
        Reading{"-0,000mhz", 0}, Reading{"0000000000000000000001MHz", 1000},
        // A plain number is the window's, hexadecimal included.
        Reading{"7100", 7100}, Reading{" -7100", -7100}, Reading{"$1BBC", 7100},
        Reading{"0x1bbc", 7100}, Reading{"$FFFFFFFF", -1}));

struct Refused
{
    std::string text;
    std::string message;
};

class RefusedFrequencyTest : public testing::TestWithParam<Refused>
{
};

TEST_P(RefusedFrequencyTest, Message)
{
    try {
        const std::int32_t kHz = razu::ReadFrequencyWithUnit(GetParam().text);
        ADD_FAILURE() << "read as " << kHz << " kHz";
    } catch (const razu::EConvertError& error) {
        EXPECT_EQ(error.Message(), "''" + GetParam().text + "''" + GetParam().message);
        EXPECT_EQ(error.Text(), GetParam().text);
    }
}

const std::string kNotInteger = " n'est pas une valeur entière valide";
const std::string kNotDecimal = " n'est pas un nombre décimal valide";
const std::string kNotWhole = " n'est pas un nombre entier de kHz";
const std::string kOutOfRange = " n'est pas entre -2147483648 et 2147483647 kHz";
const std::string kSpace = " a une espace avant son unité";
const std::string kNoUnit = " n'a pas d'unité : un nombre décimal finit par kHz ou MHz";
const std::string kOtherUnit = " n'est ni en kHz ni en MHz";

INSTANTIATE_TEST_SUITE_P(
    Messages, RefusedFrequencyTest,
    testing::Values(
        // Not a whole number of kHz, checked before the range.
        Refused{"7.1005MHz", kNotWhole}, Refused{"7100.5kHz", kNotWhole},
        Refused{"0.0001MHz", kNotWhole}, Refused{"99999999999999999999.5kHz", kNotWhole},
        // Beyond 32 bits, however many digits.
        Refused{"2147483.648MHz", kOutOfRange}, Refused{"-2147483.649MHz", kOutOfRange},
        Refused{"2147483648kHz", kOutOfRange}, Refused{"-2147483649kHz", kOutOfRange},
        Refused{"99999999999999999999MHz", kOutOfRange},
        Refused{"10000000000000kHz", kOutOfRange},
        // Decimals and units the window does not take.
        Refused{"7.1", kNoUnit}, Refused{"7,1", kNoUnit}, Refused{" -7100.0", kNoUnit},
        Refused{"7100Hz", kOtherUnit}, Refused{"7.1GHz", kOtherUnit}, Refused{"7100 hz", kOtherUnit},
        Refused{"71OO", kOtherUnit}, Refused{"7100kHzz", kOtherUnit},
        Refused{"7100 kHz", kSpace}, Refused{"7.1  MHz", kSpace},
        // What stands before a unit must be a decimal number.
        Refused{"$1BBCkHz", kNotDecimal}, Refused{"0x1BBCMHz", kNotDecimal}, Refused{"MHz", kNotDecimal},
        Refused{" kHz", kNotDecimal}, Refused{".5MHz", kNotDecimal}, Refused{"7.MHz", kNotDecimal},
        Refused{"7.1.2MHz", kNotDecimal}, Refused{"+-7MHz", kNotDecimal}, Refused{"1e3kHz", kNotDecimal},
        Refused{"abc kHz", kNotDecimal},
        // Everything else keeps the window's message, overflow included.
        Refused{"abc", kNotInteger}, Refused{"", kNotInteger}, Refused{"7100 ", kNotInteger},
        Refused{"2147483648", kNotInteger}, Refused{"1e3", kNotInteger}, Refused{"7.1MHz ", kNotInteger},
        Refused{"7-1", kNotInteger}));

} // namespace
