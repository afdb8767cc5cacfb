// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include <stdexcept>

#include "printed_size.h"

namespace {

// Checks that a size in pixels becomes a size in printer dots: each side times the printer's
// resolution on its axis, divided by the window's resolution, and rounded once at the end. A table
// covers the rounding, unequal axes and large values; a separate test covers the arguments that
// must be refused.
struct PrintedSizeCase {
    const char* name;
    razu::PixelSize pixels;
    int printerX;
    int printerY;
    int window;
    razu::PixelSize printed;
};

class PrintedSizeTest : public testing::TestWithParam<PrintedSizeCase> {};

TEST_P(PrintedSizeTest, ScalesEachSideByOneRoundedMultiplyDivide)
{
    const PrintedSizeCase& row = GetParam();
    EXPECT_EQ(razu::PrintedSize(row.pixels, row.printerX, row.printerY, row.window), row.printed);
}

// The two rows around a half divide by 191: 95 / 191 = 0.497 gives 0 and 96 / 191 = 0.503 gives 1.
// At 144 dpi, 737 x 1200 / 144 = 6141.67 gives 6142.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PrintedSizeTest,
    testing::Values(
        // 491 x 1200 / 96 = 6137.5 and 233 x 1200 / 96 = 2912.5: both halves go up.
        PrintedSizeCase{"at1200dpi", {491, 233}, 1200, 1200, 96, {6138, 2913}},
        PrintedSizeCase{"at600dpi", {491, 233}, 600, 600, 96, {3069, 1456}},
        // Wine's PostScript driver: 1534.375 and 728.125.
        PrintedSizeCase{"at300dpi", {491, 233}, 300, 300, 96, {1534, 728}},
        PrintedSizeCase{"asOnScreen", {491, 233}, 96, 96, 96, {491, 233}},
        PrintedSizeCase{"axesApart", {491, 233}, 1200, 600, 96, {6138, 1456}},
        PrintedSizeCase{"windowAt144dpi", {737, 350}, 1200, 1200, 144, {6142, 2917}},
        PrintedSizeCase{"justBelowAHalf", {95, 95}, 1, 1, 191, {0, 0}},
        PrintedSizeCase{"justAboveAHalf", {96, 96}, 1, 1, 191, {1, 1}},
        // 1'000'000 x 2400 does not fit in 32 bits, the result does.
        PrintedSizeCase{"large", {1'000'000, 1}, 2400, 2400, 1200, {2'000'000, 2}},
        PrintedSizeCase{"empty", {0, 0}, 1200, 1200, 96, {0, 0}}),
    [](const testing::TestParamInfo<PrintedSizeCase>& info) { return info.param.name; });

TEST(PrintedSize, RefusesAResolutionThatIsNotPositive)
{
    // Zero is refused for a resolution but accepted for a side, as the "empty" row shows; a
    // negative side is refused like a negative resolution.
    EXPECT_THROW(razu::PrintedSize({491, 233}, 1200, 1200, 0), std::invalid_argument);
    EXPECT_THROW(razu::PrintedSize({491, 233}, 0, 1200, 96), std::invalid_argument);
    EXPECT_THROW(razu::PrintedSize({491, 233}, 1200, -1, 96), std::invalid_argument);
    EXPECT_THROW(razu::PrintedSize({-1, 233}, 1200, 1200, 96), std::invalid_argument);
}

} // namespace
