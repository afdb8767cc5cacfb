// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "full_stop.h"
#include "wide_text.h"

namespace {

// Puts each message of a table through the full-stop rule twice: as a view of its bytes, and as
// the UTF-16 converted from them. The expected text goes through the same conversion, so one row
// checks both overloads.
struct FullStopCase {
    const char* message;
    const char* shown;
};

class WithFullStopTest : public testing::TestWithParam<FullStopCase> {};

// razu-calc applies the rule to UTF-8, the windows to UTF-16: both agree.
TEST_P(WithFullStopTest, AddsOneOnlyAfterCharactersAboveTheFullStop)
{
    const FullStopCase& row = GetParam();
    EXPECT_EQ(razu::WithFullStop(std::string_view(row.message)), row.shown);
    EXPECT_EQ(razu::WithFullStop(razu::Utf16FromWtf8(row.message)), razu::Utf16FromWtf8(row.shown));
}

// The last character is compared with '.' (0x2E): '/' (0x2F) and 'é' get a stop, while '-' (0x2D),
// '!' (0x21) and '.' itself do not. The empty message stays empty.
INSTANTIATE_TEST_SUITE_P(
    Messages, WithFullStopTest,
    testing::Values(
        FullStopCase{"''abc'' n'est pas une valeur entière valide",
                     "''abc'' n'est pas une valeur entière valide."},
        FullStopCase{"Impression en cours", "Impression en cours."}, FullStopCase{"", ""},
        FullStopCase{"done.", "done."}, FullStopCase{"what!", "what!"}, FullStopCase{"a-", "a-"},
        FullStopCase{"path/", "path/."}, FullStopCase{"fini é", "fini é."},
        FullStopCase{"Code : 5.\nAccès refusé", "Code : 5.\nAccès refusé."},
        FullStopCase{"emoji \xF0\x9F\x93\xA1", "emoji \xF0\x9F\x93\xA1."}));

} // namespace
