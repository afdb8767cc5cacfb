// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "convert_integer.h"

#include <string>

namespace {

// One input that must convert and the number expected from it; gtest runs the test body once for
// each of these.
struct Accepted
{
    std::string text;
    std::int32_t value;
};

class ConvertIntegerAccepts : public testing::TestWithParam<Accepted>
{
};

TEST_P(ConvertIntegerAccepts, Value)
{
    // An exception here would also fail the case, so acceptance and value are checked together.
    EXPECT_EQ(razu::ConvertInteger(GetParam().text), GetParam().value);
}

// Leading spaces, one sign and leading zeros are allowed. The lowest value is written -2147483647
// - 1 because 2147483648 does not fit a 32-bit int. A minus applies after the hex pattern is read
// as signed: $FFFFFFFF is -1, so -$FFFFFFFF gives 1, while negating $80000000 wraps back to
// itself.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertIntegerAccepts,
    testing::Values(Accepted{"7100", 7100}, Accepted{" 7100", 7100}, Accepted{"   +7100", 7100},
                    Accepted{"-7100", -7100}, Accepted{"0", 0}, Accepted{"-0", 0},
                    Accepted{"000", 0}, Accepted{"007100", 7100},
                    Accepted{"2147483647", 2147483647},
                    Accepted{"-2147483648", -2147483647 - 1},
                    Accepted{"000000000000002147483647", 2147483647},
                    // Hexadecimal after each prefix, with and without a sign.
                    Accepted{"$1BBC", 7100}, Accepted{"0x1bbc", 7100}, Accepted{"0X1BBC", 7100},
                    Accepted{"x1BBC", 7100}, Accepted{"X1bBc", 7100}, Accepted{"-$1BBC", -7100},
                    Accepted{" +0x1BBC", 7100}, Accepted{"$0", 0}, Accepted{"0x0", 0},
                    // Eight hex digits are a 32-bit pattern read as signed.
                    Accepted{"$FFFFFFFF", -1}, Accepted{"-$FFFFFFFF", 1},
                    Accepted{"$7FFFFFFF", 2147483647}, Accepted{"$80000000", -2147483647 - 1},
                    Accepted{"-$80000000", -2147483647 - 1},
                    Accepted{"$00000000000FFFFFFFF", -1}));

class ConvertIntegerRejects : public testing::TestWithParam<std::string>
{
};

// FAIL is reached only when nothing was thrown; an exception of another type is not caught here
// and fails the test through gtest.
TEST_P(ConvertIntegerRejects, WithMessageQuotingTheText)
{
    const std::string& text = GetParam();
    try {
        razu::ConvertInteger(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const razu::EConvertError& error) {
        // The text comes back whole between doubled single quotes, spaces and control characters
        // included.
        EXPECT_EQ(error.Message(),
                  "''" + text + "'' n'est pas une valeur entière valide");
        EXPECT_EQ(error.Text(), text);
    }
}

// Spaces are refused after the number, after the sign and inside a prefix, and a leading tab is no
// space. $100000000 has nine significant digits, one more than 32 bits hold. The explicit length 5
// keeps the embedded null character, and the split literal stops \0 from taking the following
// zeros into its octal escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConvertIntegerRejects,
    testing::Values("", "   ", "7100 ", "7100.5", "7,1", "71OO", "- 7100", "-", "+", "$", "x",
                    "0x", "-$", "+-1", "--1", "\t7100", "7100\n", "1e3", "abc",
                    "2147483648", "-2147483649", "21474836470", "99999999999",
                    "$100000000", "$123456789", "0x1G", "$ 1", "0 x1", "$-1",
                    std::string("71\0" "00", 5), "<b>7100</b>", "7100 kHz", "٧١٠٠"));

} // namespace
