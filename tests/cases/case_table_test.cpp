// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
// The table's reader refuses what would let a suite pass on no case at all.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "case_table.h"

namespace {

using razu::cases::ParseCaseTable;

// A valid row with only the required fields. Its name is the one that Table's default widening
// refers to, so renaming it here alone would make every table built with that default fail.
const std::string kRow =
    R"({"name": "row", "text": "1", "separator": ".", "frequency_khz": 1,
        "metres": ["a", "b", "c", "d"]})";

// Each of the first three arguments is pasted between the brackets of its array: an empty string
// makes an empty section, and several rows would need their own commas.
std::string Table(const std::string& calcul, const std::string& noChange, const std::string& badText,
                  const std::string& widening = R"({"wide": "row", "narrow": "row"})")
{
    return R"({"calcul": [)" + calcul + R"(], "no_change": [)" + noChange + R"(], "bad_text": [)" + badText
           + R"(], "widening": )" + widening + "}";
}

const std::string kNoChange = R"({"name": "empty", "text": ""})";
const std::string kBadText = R"({"name": "letters", "text": "abc", "message": "m"})";

TEST(CaseTable, ReadsAWholeTable)
{
    const razu::cases::CaseTable table = ParseCaseTable(Table(kRow, kNoChange, kBadText));
    ASSERT_EQ(table.calcul.size(), 1u);
    // "b" is the second of the four texts, which shows that a text is stored by its position in
    // the array.
    EXPECT_EQ(table.calcul[0].metres[razu::Longueur::Spacing], "b");
    EXPECT_FALSE(table.calcul[0].feet);
    EXPECT_EQ(table.badText[0].terminalMessage, "m") << "the box's message when razu-calc's is not given";
}

TEST(CaseTable, RefusesWhatWouldTestNothing)
{
    // Each table but the first, which is no JSON at all, departs from the valid one in a single
    // place, so that only the named defect can cause the refusal.
    const struct {
        const char* what;
        std::string json;
    } refused[] = {
        {"not JSON", "{"},
        {"no calcul case", Table("", kNoChange, kBadText)},
        {"no text that changes nothing", Table(kRow, "", kBadText)},
        {"no bad text", Table(kRow, kNoChange, "")},
        {"a bad text without its message", Table(kRow, kNoChange, R"({"name": "letters", "text": "abc"})")},
        {"three lengths",
         Table(R"({"name": "row", "text": "1", "separator": ".", "frequency_khz": 1,
                   "metres": ["a", "b", "c"]})",
               kNoChange, kBadText)},
        {"a widening naming no row", Table(kRow, kNoChange, kBadText, R"({"wide": "another", "narrow": "row"})")},
    };
    // EXPECT_THROW wants this type or one derived from it, so the "{" entry also checks that the
    // JSON library's parse error is converted.
    for (const auto& table : refused)
        EXPECT_THROW(ParseCaseTable(table.json), std::runtime_error) << table.what;
}

TEST(CaseTable, RefusesAMissingFile)
{
    EXPECT_THROW(razu::cases::ReadCaseTable("no-such-folder/cases.json"), std::runtime_error);
}

// The names are compared as TestName gives them, because two that differ only in punctuation would
// collide as test names, and GoogleTest refuses duplicates within one instantiation.
TEST(CaseTable, TheProjectsTableHasEachNameOnce)
{
    const razu::cases::CaseTable& table = razu::cases::Cases();
    // One set serves the three sections, so a name may not recur in another section either;
    // insert's `second` is false for a name already there.
    std::set<std::string> names;
    for (const auto& row : table.calcul)
        EXPECT_TRUE(names.insert(razu::cases::TestName(row.name)).second) << row.name;
    for (const auto& row : table.noChange)
        EXPECT_TRUE(names.insert(razu::cases::TestName(row.name)).second) << row.name;
    for (const auto& row : table.badText)
        EXPECT_TRUE(names.insert(razu::cases::TestName(row.name)).second) << row.name;
}

} // namespace
