// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "case_table.h"
#include "convert_integer.h"
#include "error_text.h"
#include "plain_text_properties.h"
#include "printer_errors.h"
#include "text_properties_cases.h"
#include "wide_text.h"

namespace {

const PlainTextProperties kProperties;

struct TitleCase {
    const char* name;
    std::u16string fileName;
    std::u16string title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, CutsAtTheFirstFullStopAndLowersAllButTheFirstLetter)
{
    EXPECT_EQ(razu::ApplicationTitleFor(GetParam().fileName, kProperties), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    FileNames, ApplicationTitleTest,
    testing::Values(TitleCase{"plain", u"razu", u"razu"},
                    TitleCase{"windowsProgram", u"razu.exe", u"razu"},
                    TitleCase{"capitalsAfterTheFirst", u"RAZU.EXE", u"Razu"},
                    TitleCase{"firstLetterKept", u"raZU", u"razu"},
                    TitleCase{"cutAtTheFirstFullStop", u"Razu.v2.bin", u"Razu"},
                    TitleCase{"nothingBeforeTheFullStop", u".razu", u""},
                    TitleCase{"oneLetter", u"R.exe", u"R"}),
    [](const testing::TestParamInfo<TitleCase>& info) { return info.param.name; });

razu::EConvertError ConversionErrorFor(std::u16string typed)
{
    try {
        razu::ConvertInteger(razu::Wtf8FromUtf16(typed));
    } catch (const razu::EConvertError& error) {
        return error;
    }
    throw std::logic_error("converted");
}

// A NUL, and a surrogate standing alone, as a field can hold them: the
// table of cases cannot, as a JSON reader refuses a lone surrogate.
TEST(ErrorText, QuotesTheWholeTypedTextWithTheFullStop)
{
    const std::u16string typed{u'7', u'\0', char16_t(0xd800), u'1'};
    EXPECT_EQ(razu::ErrorText(ConversionErrorFor(typed)),
              u"''" + typed + u"'' n'est pas une valeur entière valide.");
}

TEST(ErrorText, OtherErrorsShowTheirMessage)
{
    EXPECT_EQ(razu::ErrorText(razu::EPrinter(razu::kJobUnderWay)), u"Impression en cours.");
    EXPECT_EQ(razu::ErrorText(razu::EOSError(5, "Accès refusé")),
              u"Erreur système.  Code : 5.\nAccès refusé.");
    EXPECT_EQ(razu::ErrorText(std::runtime_error("Fin.")), u"Fin.");
    EXPECT_EQ(razu::ErrorText(std::runtime_error("")), u"");
}

class ErrorBoxTextTest : public testing::TestWithParam<razu::cases::BadTextCase> {};

// The box's message for each bad text of the shared cases. A text that
// could turn the message round is isolated, after a left-to-right mark;
// without that mark the message is ErrorText's.
TEST_P(ErrorBoxTextTest, IsolatesATypedTextThatCouldTurnTheMessageRound)
{
    const razu::cases::BadTextCase& row = GetParam();
    const std::u16string typed = razu::Utf16FromWtf8(row.text);
    const std::u16string message = razu::Utf16FromWtf8(row.message);
    const bool isolated = message.starts_with(u"\u200e");
    EXPECT_EQ(razu::ErrorBoxText(ConversionErrorFor(typed), kProperties), message);
    EXPECT_EQ(razu::SetsDirection(typed, kProperties), isolated);
    if (!isolated) {
        EXPECT_EQ(razu::ErrorText(ConversionErrorFor(typed)), message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ErrorBoxTextTest, testing::ValuesIn(razu::cases::Cases().badText),
    [](const testing::TestParamInfo<razu::cases::BadTextCase>& info) {
        return razu::cases::TestName(info.param.name);
    });

TEST(ErrorBoxText, LeavesOtherErrorsAsTheyAre)
{
    EXPECT_EQ(razu::ErrorBoxText(razu::EPrinter(razu::kNoDefaultPrinter), kProperties),
              u"Aucune imprimante par défaut sélectionnée.");
}

TEST(ShownErrorText, KeepsATextUpToTheLongestWhole)
{
    const std::u16string longest(razu::kLongestShownError, u'7');
    EXPECT_EQ(razu::ShownErrorText(longest, kProperties), longest);
}

TEST(ShownErrorText, ShortensALongerOneAroundAnEllipsis)
{
    const std::u16string text = u"''" + std::u16string(3000, u'7') + u"'' n'est pas valide.";
    const std::u16string shown = razu::ShownErrorText(text, kProperties);
    EXPECT_EQ(shown, text.substr(0, 1000) + u"\u2026" + text.substr(text.size() - 1000));
    EXPECT_LE(shown.size(), razu::kLongestShownError);
}

// Where the cut would fall inside a character, it moves to the nearest
// boundary: before the cut for the head, after it for the tail.
TEST(ShownErrorText, CutsBetweenWholeCharacters)
{
    // Letters each followed by two combining marks: boundaries every third
    // unit, and 1000 is not one.
    std::u16string accented;
    while (accented.size() < 3000)
        accented += u"e\u0301\u0300";
    const std::u16string shown = razu::ShownErrorText(accented, kProperties);
    const std::size_t ellipsis = shown.find(u'\u2026');
    ASSERT_NE(ellipsis, std::u16string::npos);
    EXPECT_EQ(ellipsis, 999u);
    EXPECT_EQ(shown[ellipsis + 1], u'e') << "the tail starts on a letter";

    // Surrogate pairs: 1000 falls inside one.
    std::u16string pairs = u"7";
    while (pairs.size() < 3000)
        pairs += u"\U0001F4E1";
    const std::u16string shownPairs = razu::ShownErrorText(pairs, kProperties);
    const std::size_t at = shownPairs.find(u'\u2026');
    EXPECT_EQ(at, 999u);
    EXPECT_EQ(shownPairs.substr(at + 1), pairs.substr(pairs.size() - 1000));
}

// A run of combining marks longer than the search has no boundary near the
// cut: the text is shortened all the same.
TEST(ShownErrorText, WithoutABoundaryNearItCutsWhereItFalls)
{
    const std::u16string marks = u"a" + std::u16string(3000, u'\u0301');
    const std::u16string shown = razu::ShownErrorText(marks, kProperties);
    EXPECT_EQ(shown, marks.substr(0, 1000) + u"\u2026" + marks.substr(marks.size() - 1000));
}

} // namespace

// The stand-in answers the shared table as the platforms must.
TEST(PlainTextProperties, AgreeWithWhatEveryPlatformAnswers)
{
    EXPECT_EQ(text_properties_cases::Disagreements(kProperties), std::vector<std::string>{});
}
