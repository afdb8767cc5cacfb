// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "wide_text.h"

namespace {

// Checks the conversion between UTF-16 and its byte form in two ways. Well-formed rows, among them
// surrogates standing alone, are converted in both directions and must come back unchanged.
// Malformed bytes are converted to UTF-16 only, as the replacement characters no longer tell which
// bytes they stood for.
struct WideTextCase {
    const char* name;
    std::u16string utf16;
    std::string bytes;
};

class WideTextTest : public testing::TestWithParam<WideTextCase> {};

TEST_P(WideTextTest, GoesToBytesAndBackUnchanged)
{
    const WideTextCase& row = GetParam();
    EXPECT_EQ(razu::Wtf8FromUtf16(row.utf16), row.bytes);
    EXPECT_EQ(razu::Utf16FromWtf8(row.bytes), row.utf16);
}

// In the "nul" row the literal is split after \0, as "\01" would be read as a single octal escape;
// the length 3 keeps the text from ending at the NUL. The lone 0xD83D becomes the three bytes ED
// A0 BD.
INSTANTIATE_TEST_SUITE_P(
    Texts, WideTextTest,
    testing::Values(
        WideTextCase{"ascii", u"7100", "7100"},
        WideTextCase{"nul", std::u16string(u"7\0" "1", 3), std::string("7\0" "1", 3)},
        WideTextCase{"accents", u"fréquence", "fr\xC3\xA9quence"},
        WideTextCase{"threeBytes", u"\u20ac\u2026", "\xE2\x82\xAC\xE2\x80\xA6"},
        WideTextCase{"surrogatePair", u"\U0001F4E1", "\xF0\x9F\x93\xA1"},
        // A surrogate standing alone, as a field can hold, keeps its unit.
        WideTextCase{"loneHigh", std::u16string(1, char16_t(0xd83d)) + u"x", "\xED\xA0\xBDx"},
        WideTextCase{"loneLow", u"x" + std::u16string(1, char16_t(0xdce1)), "x\xED\xB3\xA1"},
        WideTextCase{"lowBeforeHigh",
                     std::u16string{char16_t(0xdc00), char16_t(0xd800)},
                     "\xED\xB0\x80\xED\xA0\x80"},
        WideTextCase{"largest", u"\U0010FFFF", "\xF4\x8F\xBF\xBF"}),
    [](const testing::TestParamInfo<WideTextCase>& info) { return info.param.name; });

struct BadBytesCase {
    const char* name;
    std::string bytes;
    std::u16string utf16;
};

class BadBytesTest : public testing::TestWithParam<BadBytesCase> {};

// Bytes only standard input could bring: each bad byte shows as U+FFFD.
TEST_P(BadBytesTest, BecomeReplacementCharacters)
{
    EXPECT_EQ(razu::Utf16FromWtf8(GetParam().bytes), GetParam().utf16);
}

// Replacement goes byte by byte, not by sequence: the truncated E2 82 gives two characters, and F4
// 90 80 80, which would be U+110000, gives four. C0 AF is refused although its bits spell '/',
// which must take one byte.
INSTANTIATE_TEST_SUITE_P(
    Bytes, BadBytesTest,
    testing::Values(BadBytesCase{"strayContinuation", "a\x80z", u"a\ufffdz"},
                    BadBytesCase{"truncated", "a\xE2\x82", u"a\ufffd\ufffd"},
                    BadBytesCase{"overlong", "\xC0\xAF", u"\ufffd\ufffd"},
                    BadBytesCase{"overlongThreeBytes", "\xE0\x80\xAF", u"\ufffd\ufffd\ufffd"},
                    BadBytesCase{"beyondUnicode", "\xF4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},
                    BadBytesCase{"latin1", "caf\xE9", u"caf\ufffd"}),
    [](const testing::TestParamInfo<BadBytesCase>& info) { return info.param.name; });

} // namespace
