// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calcul_longueurs.h"
#include "convert_integer.h"
#include "form_description.h"
#include "front_end.h"
#include "handlers.h"
#include "printer_errors.h"

namespace {

using razu::Role;

// A window that keeps its components' texts and records what the handlers
// ask of it. The results' labels start with a text that no result has, so
// that a label left alone can be told from one written to.
class FakeWindow final : public razu::WindowFrontEnd {
public:
    // The assignments run from general to particular: the form's own texts first, then "before"
    // over the results' labels, then the field. A later one replaces what an earlier one gave the
    // same role, so the loop over the components must stay first.
    explicit FakeWindow(std::string field, char separator = '.') : separator(separator)
    {
        for (const razu::ComponentDescription& component : razu::kForm1.components)
            texts[component.role] = component.text;
        for (const razu::Longueur longueur : razu::kLongueurs)
            texts[razu::LabelOf(longueur)] = "before";
        texts[Role::Frequency] = std::move(field);
    }

    std::string Text(Role role) const override { return texts[role]; }
    void SetText(Role role, std::string_view text) override
    {
        texts[role] = text;
        // Keeps repeated writes too, in order, so a test can tell one write to a label from two
        // with the same text.
        written.push_back(role);
    }
    char DecimalSeparator() const override { return separator; }
    void ShowError(const std::exception& error) override
    {
        shown.push_back(error.what());
        // A cast of a pointer gives null for any other type of error, which adds 0. The text alone
        // would not show whether the error kept its type on the way to the box.
        conversionErrors += dynamic_cast<const razu::EConvertError*>(&error) != nullptr;
    }
    void Print() override
    {
        // Counted before the fault is thrown, so that a print that fails still counts as one.
        ++prints;
        // A null pointer means the print succeeds. The test is needed because rethrowing a null
        // exception_ptr is undefined.
        if (printFault)
            std::rethrow_exception(printFault);
    }

    razu::ByRole<std::string> texts;
    char separator;
    std::vector<Role> written;
    std::vector<std::string> shown;
    int conversionErrors = 0;
    int prints = 0;
    std::exception_ptr printFault;
};

// What ConvertInteger says of a text: the message the box must show.
std::string ConversionMessage(const std::string& typed)
{
    try {
        razu::ConvertInteger(typed);
    } catch (const razu::EConvertError& error) {
        return error.Message();
    }
    // A text that does convert is a mistake in the table. Throwing fails the test at once, instead
    // of comparing the box with a message that does not exist.
    throw std::logic_error("converted: " + typed);
}

// A row describes one of three outcomes: results without an error, an error without results, or
// neither, as for the empty field and for zero, where the click leaves the labels and shows
// nothing.
struct CalculCase {
    const char* name;
    std::string typed;
    char separator;
    // The four labels' texts after the click, by what each measures; none
    // where the labels keep their texts.
    std::optional<razu::LongueurTexts> results;
    bool conversionError;
};

class CalculHandlerTest : public testing::TestWithParam<CalculCase> {};

// Clicks through ClickShowingErrors, so an error ends in the window's `shown` list rather than in
// the test. The field and the unit must keep their texts whatever the outcome.
TEST_P(CalculHandlerTest, WritesEachLengthIntoItsLabelOrShowsTheError)
{
    const CalculCase& row = GetParam();
    FakeWindow window(row.typed, row.separator);
    razu::ClickShowingErrors(window, Role::Calcul);

    EXPECT_EQ(window.texts[Role::Frequency], row.typed) << "the field is only read";
    EXPECT_EQ(window.texts[Role::Unit], razu::kForm1[Role::Unit].text);
    if (row.results) {
        EXPECT_EQ(window.texts[Role::LowerWire], (*row.results)[razu::Longueur::LowerWire]);
        EXPECT_EQ(window.texts[Role::Spacing], (*row.results)[razu::Longueur::Spacing]);
        EXPECT_EQ(window.texts[Role::LeftHalf], (*row.results)[razu::Longueur::LeftHalf]);
        EXPECT_EQ(window.texts[Role::RightHalf], (*row.results)[razu::Longueur::RightHalf]);
        // Comparing the whole list also proves that no other component was written to.
        EXPECT_EQ(window.written,
                  (std::vector{Role::LowerWire, Role::Spacing, Role::LeftHalf, Role::RightHalf}))
            << "each label once, in the order of the results";
    } else {
        EXPECT_TRUE(window.written.empty());
        for (const razu::Longueur longueur : razu::kLongueurs)
            EXPECT_EQ(window.texts[razu::LabelOf(longueur)], "before");
    }
    // The expected message comes from converting the same text again, so the table does not repeat
    // its wording.
    if (row.conversionError) {
        EXPECT_EQ(window.shown, std::vector{ConversionMessage(row.typed)});
        EXPECT_EQ(window.conversionErrors, 1) << "the error reaches the box as it was raised";
    } else {
        EXPECT_TRUE(window.shown.empty());
    }
    EXPECT_EQ(window.prints, 0);
}

const razu::LongueurTexts k7100Point{"20.12m", "6.34m", "10.04m", "10.04m"};
const razu::LongueurTexts k7100Comma{"20,12m", "6,34m", "10,04m", "10,04m"};

// The hexadecimal row has a leading space and gives the same lengths as 7100: 0x1BBC = 4096 + 2816
// + 176 + 12 = 7100. The "letters" row ends in two capital O, not zeros. The "decimals" row fails
// although its number is near a good one, as the field takes integers only.
INSTANTIATE_TEST_SUITE_P(
    Fields, CalculHandlerTest,
    testing::Values(CalculCase{"decimalPoint", "7100", '.', k7100Point, false},
                    CalculCase{"theFrontEndsSeparator", "7100", ',', k7100Comma, false},
                    CalculCase{"hexadecimal", " $1BBC", '.', k7100Point, false},
                    CalculCase{"otherFrequency", "3600", '.',
                               razu::LongueurTexts{"39.63m", "12.50m", "19.79m", "19.79m"}, false},
                    CalculCase{"empty", "", '.', std::nullopt, false},
                    CalculCase{"zero", "$0", '.', std::nullopt, false},
                    CalculCase{"letters", "71OO", '.', std::nullopt, true},
                    CalculCase{"decimals", "7100.5", ',', std::nullopt, true},
                    // WTF-8 of a surrogate standing alone, as a field can
                    // hold it: quoted whole.
                    CalculCase{"loneSurrogate", "7\xed\xa0\x80", '.', std::nullopt, true}),
    [](const testing::TestParamInfo<CalculCase>& info) { return info.param.name; });

// What the page's cut list is filled from: the frequency read and the
// quantities the texts were written from.
TEST(CalculHandler, GivesWhatItWorkedOut)
{
    FakeWindow window(" $1BBC", ',');
    const std::optional<razu::Calculation> calculation = razu::Calcul(window);
    ASSERT_TRUE(calculation.has_value());
    EXPECT_EQ(calculation->frequencyKHz, 7100);
    // Formatting the returned quantities again with the window's separator must give the labels'
    // texts, which ties the returned values to what was shown.
    const razu::LongueurTexts texts = razu::FormatQuantities(calculation->quantities, ',');
    for (const razu::Longueur longueur : razu::kLongueurs)
        EXPECT_EQ(window.texts[razu::LabelOf(longueur)], texts[longueur]);

    // An empty field and a bad one differ here: the first returns no value without throwing, the
    // second throws and leaves `shown` empty, since showing errors is the task of
    // ClickShowingErrors.
    FakeWindow empty("");
    EXPECT_FALSE(razu::Calcul(empty).has_value());
    FakeWindow letters("abc");
    EXPECT_THROW(razu::Calcul(letters), razu::EConvertError) << "Calcul itself lets the error through";
    EXPECT_TRUE(letters.shown.empty());
}

// A null `fault` lets the print succeed; any other is what FakeWindow::Print throws.
struct PrintCase {
    const char* name;
    std::exception_ptr fault;
    // What the box shows; empty for no box.
    std::string shown;
};

class PrintHandlerTest : public testing::TestWithParam<PrintCase> {};

// A single print is expected even when it fails, so a retry after an error would break the test.
TEST_P(PrintHandlerTest, PrintsTheWindowOnceOrShowsWhy)
{
    FakeWindow window("7100");
    window.printFault = GetParam().fault;
    razu::ClickShowingErrors(window, Role::Print);
    EXPECT_EQ(window.prints, 1);
    EXPECT_TRUE(window.written.empty()) << "printing changes nothing in the window";
    if (GetParam().shown.empty())
        EXPECT_TRUE(window.shown.empty());
    else
        EXPECT_EQ(window.shown, std::vector{GetParam().shown});
}

// The last row throws an int, which is not a std::exception and so has no what(). ShowError takes
// a std::exception, so the box must be given one made for the occasion, with the text "Exception
// inconnue".
INSTANTIATE_TEST_SUITE_P(
    Printers, PrintHandlerTest,
    testing::Values(PrintCase{"printed", nullptr, ""},
                    PrintCase{"noDefaultPrinter",
                              std::make_exception_ptr(razu::EPrinter(razu::kNoDefaultPrinter)),
                              razu::kNoDefaultPrinter},
                    PrintCase{"refusedBySystem", std::make_exception_ptr(razu::EOSError(5, "Accès refusé.")),
                              razu::EOSError(5, "Accès refusé.").what()},
                    PrintCase{"notAStandardError", std::make_exception_ptr(42), "Exception inconnue"}),
    [](const testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

// Only the buttons have a handler: a click wired to anything else is a
// mistake of the front end, which its error box says.
TEST(ClickHandler, OnlyTheButtonsHaveOne)
{
    for (const razu::ComponentDescription& component : razu::kForm1.components) {
        SCOPED_TRACE(std::string(component.name));
        FakeWindow window("7100");
        if (component.kind == razu::ComponentKind::Button) {
            EXPECT_NO_THROW(razu::Click(window, component.role));
            // One handler prints and the other writes labels, so the sum is 1 when exactly one of
            // them ran. This needs a field that gives results, hence "7100": with an empty one the
            // calculation would write nothing and the sum would be 0.
            EXPECT_EQ(window.prints + !window.written.empty(), 1) << "one handler ran";
        } else {
            // The same mistake is tried both ways: Click throws it to the caller,
            // ClickShowingErrors turns it into one box. Neither may print or write a label.
            EXPECT_THROW(razu::Click(window, component.role), std::logic_error);
            razu::ClickShowingErrors(window, component.role);
            EXPECT_EQ(window.shown.size(), 1u);
            EXPECT_EQ(window.prints, 0);
            EXPECT_TRUE(window.written.empty());
        }
    }
}

} // namespace
