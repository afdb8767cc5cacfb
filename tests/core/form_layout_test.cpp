// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "form_layout.h"
#include "mul_div.h"

namespace {

using razu::Bounds;
using razu::kForm1;
using razu::Role;

// A font whose line is `extra` pixels taller than its character height:
// 2 gives the design text height of 13 for the window's 11 pixels.
razu::LineHeightOf LinesTallerBy(int extra)
{
    return [extra](int height, bool /*bold*/) { return height + extra; };
}

struct MulDivCase {
    const char* name;
    int number;
    int numerator;
    int denominator;
    int expected;
};

class MulDivTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsToTheNearestWithHalvesAwayFromZero)
{
    const MulDivCase& row = GetParam();
    EXPECT_EQ(razu::MulDiv(row.number, row.numerator, row.denominator), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Products, MulDivTest,
    testing::Values(MulDivCase{"exact", 11, 192, 96, 22}, MulDivCase{"halfGoesUp", 11, 144, 96, 17},
                    MulDivCase{"belowHalf", 11, 120, 96, 14},
                    MulDivCase{"negativeHalfGoesDown", -11, 144, 96, -17},
                    MulDivCase{"negativeDenominator", 11, 144, -96, -17},
                    MulDivCase{"productBeyond32Bits", 2000000000, 3, 4, 1500000000}),
    [](const testing::TestParamInfo<MulDivCase>& info) { return info.param.name; });

TEST(FormLayout, EveryNameOfTheDescriptionIsFound)
{
    for (const razu::ComponentDescription& component : kForm1.components)
        EXPECT_EQ(razu::RoleNamed(component.name), component.role) << component.name;
    EXPECT_EQ(razu::RoleNamed("Button3"), std::nullopt);
}

TEST(FormLayout, TheDesignedFontAtTheDesignedResolutionMovesNothing)
{
    const razu::FormLayout layout = razu::LayOutForm(kForm1, 96, 13, LinesTallerBy(2));
    EXPECT_EQ(layout.windowFontHeight, 11);
    for (std::size_t i = 0; i < kForm1.components.size(); ++i) {
        EXPECT_EQ(layout.components[i].bounds, kForm1.components[i].bounds) << kForm1.components[i].name;
        EXPECT_EQ(layout.components[i].fontHeight, kForm1.components[i].fontHeight);
    }
}

struct ScalingCase {
    const char* name;
    int pixelsPerInch;
    int extraLine; // what the font's line adds to its height
    int windowFont;
    Bounds button1;
    Bounds editFr;
    int editFont;
    Bounds labelLongueurA;
    int labelFont;
    int unitFont;
};

class FormScalingTest : public testing::TestWithParam<ScalingCase> {};

TEST_P(FormScalingTest, ComponentsFollowTheRatioOfTextHeights)
{
    const ScalingCase& row = GetParam();
    const razu::FormLayout layout =
        razu::LayOutForm(kForm1, row.pixelsPerInch, 13, LinesTallerBy(row.extraLine));
    EXPECT_EQ(layout.windowFontHeight, row.windowFont);
    EXPECT_EQ(layout[Role::Calcul].bounds, row.button1);
    EXPECT_EQ(layout[Role::Calcul].fontHeight, 0) << "the buttons follow the window's font";
    EXPECT_EQ(layout[Role::Frequency].bounds, row.editFr);
    EXPECT_EQ(layout[Role::Frequency].fontHeight, row.editFont);
    EXPECT_EQ(layout[Role::LowerWire].bounds, row.labelLongueurA);
    for (const razu::Longueur longueur : razu::kLongueurs)
        EXPECT_EQ(layout[razu::LabelOf(longueur)].fontHeight, row.labelFont)
            << kForm1[razu::LabelOf(longueur)].name;
    EXPECT_EQ(layout[Role::Unit].fontHeight, row.unitFont);
    // The picture keeps its pixels whatever else moves.
    EXPECT_EQ(layout[Role::Picture].bounds, (Bounds{0, 0, 491, 233}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FormScalingTest,
    testing::Values(
        // Window font 16.5 -> 17 pixels, text height 19: ratio 19/13. A
        // 13-pixel font is 6.5 -> 7 points, 7 x 19/13 -> 10 points, 20
        // pixels. The field's 27 pixels grow as its line, 18 to 26.
        ScalingCase{"at144dpi", 144, 2, 17, {456, 190, 72, 39}, {456, 142, 110, 39}, 24,
                    {352, 234, 35, 23}, 20, 30},
        // Another font at 96: text height 15 against 13.
        ScalingCase{"anotherFontAt96dpi", 96, 4, 11, {360, 150, 57, 31}, {360, 112, 87, 31}, 19,
                    {278, 185, 28, 18}, 16, 21},
        // A resolution whose text height matches the design: nothing scales,
        // only the window's font follows the screen.
        ScalingCase{"at120dpiWithALineAsDesigned", 120, -1, 14, {312, 130, 49, 27},
                    {312, 97, 75, 27}, 16, {241, 160, 24, 16}, 13, 19}),
    [](const testing::TestParamInfo<ScalingCase>& info) { return info.param.name; });

TEST(FormLayout, TheWindowFitsItsComponents)
{
    const std::vector<Bounds> designed = [] {
        std::vector<Bounds> bounds;
        for (const razu::ComponentDescription& component : kForm1.components)
            bounds.push_back(component.bounds);
        return bounds;
    }();
    EXPECT_EQ(razu::ContentSize(designed), (razu::PixelSize{491, 233}));
    // A component reaching past the picture widens the window; one far
    // from the corner still measures from the corner.
    EXPECT_EQ(razu::ContentSize(std::vector<Bounds>{{0, 0, 491, 233}, {480, 130, 50, 27}}),
              (razu::PixelSize{530, 233}));
    EXPECT_EQ(razu::ContentSize(std::vector<Bounds>{{10, 20, 5, 5}}), (razu::PixelSize{15, 25}));
}

} // namespace
