// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>
#include <vector>

#include "printer.h"
#include "printer_errors.h"

namespace {

// A printing system that records what the run's printer asks of it, and
// fails where it is told to.
class FakePrinter final : public razu::RunPrinter<std::string&, std::string> {
public:
    std::string& Canvas() override { return page; }
    int PageDpiX() const override { return 600; }
    int PageDpiY() const override { return 600; }
    // Without a job this does nothing, so no "end" is recorded. The callback runs while Printing()
    // still answers true; the job counts as ended only after it returns.
    void EndDoc() override
    {
        if (!printing)
            return;
        calls.push_back("end");
        CallJobCallback();
        printing = false;
    }
    bool Printing() const noexcept override { return printing; }

    // Differs from the list's "office" in case only, so a test can tell whether the chosen name is
    // the default's spelling or the list's.
    std::string defaultPrinter = "Office";
    std::vector<std::string> installed{"office", "Lab"};
    bool openFails = false;
    bool startFails = false;

    std::vector<std::string> calls;
    std::string page;
    bool printing = false;

private:
    // Records the call before choosing, so that an attempt that throws for want of a default is
    // seen too. The choice itself is left to the inherited m_choice, which gets the default name,
    // a reader of the list and a comparison that ignores case.
    void Choose() override
    {
        calls.push_back("choose");
        m_choice.Choose(defaultPrinter, [this] { return installed; },
                        [](const std::string& a, const std::string& b) {
                            // The sizes must be compared first: std::equal reads as many
                            // characters of b as a has, and would run past the end of a shorter b.
                            return a.size() == b.size()
                                   && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                                          // The cast is needed because tolower is undefined for a
                                          // negative char, as the bytes of accented letters can
                                          // be.
                                          return std::tolower(static_cast<unsigned char>(x))
                                                 == std::tolower(static_cast<unsigned char>(y));
                                      });
                        });
    }
    bool Opened() const override { return opened; }
    void Open() override
    {
        calls.push_back("open");
        if (openFails)
            throw razu::EPrinter(razu::kBadPrinter);
        // Reached only if opening did not fail. After a failure Opened() still answers false, and
        // the next print opens again.
        opened = true;
    }
    void StartJob() override
    {
        calls.push_back("start");
        if (startFails)
            throw razu::EOSError(5, "Accès refusé.");
        // Set after the point of failure, so a refused job leaves Printing() false.
        printing = true;
    }

    bool opened = false;
};

// One print of a run: what is changed before it, what it asks of the
// printing system, and the error it ends with, if any.
struct PrintStep {
    const char* change; // "", "noDefault", "openFails", "startFails"
    std::vector<std::string> calls;
    const char* error;  // what() of the error BeginDoc throws; null for none
};

// The steps share one printer, so what a step expects depends on what the earlier ones chose and
// opened.
struct RunCase {
    const char* name;
    std::vector<PrintStep> steps;
};

class RunPrinterTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunPrinterTest, ChoosesAndOpensOnceThenStartsEachJob)
{
    FakePrinter printer;
    int step = 0;
    for (const PrintStep& print : GetParam().steps) {
        SCOPED_TRACE("print " + std::to_string(++step));
        const std::string change = print.change;
        // Not undone after the step, unlike the two failures below: the default stays cleared for
        // the rest of the run.
        if (change == "noDefault")
            printer.defaultPrinter.clear();
        if (change == "openFails")
            printer.openFails = true;
        if (change == "startFails")
            printer.startFails = true;
        // Each step is compared with its own calls only, not with those of the prints before it.
        printer.calls.clear();
        try {
            printer.BeginDoc();
            // Reached only when BeginDoc did not throw, so a step that expects an error fails
            // here.
            EXPECT_EQ(print.error, nullptr);
            EXPECT_TRUE(printer.Printing());
            printer.EndDoc();
        } catch (const std::exception& error) {
            // Stops the test on an error the step did not expect, before its null text is
            // compared, and prints the error's message.
            ASSERT_NE(print.error, nullptr) << error.what();
            EXPECT_STREQ(error.what(), print.error);
            EXPECT_FALSE(printer.Printing()) << "nothing is started";
        }
        EXPECT_EQ(printer.calls, print.calls);
        if (change == "openFails")
            printer.openFails = false;
        if (change == "startFails")
            printer.startFails = false;
    }
}

const char* const kRefused = "Erreur système.  Code : 5.\nAccès refusé.";

// After a success, the second print goes straight to "start". A failed choice is made again; after
// a failed opening only the opening is repeated, since the choice is kept; after a refused job
// only the start is.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunPrinterTest,
    testing::Values(
        RunCase{"twoPrints",
                {{"", {"choose", "open", "start", "end"}, nullptr}, {"", {"start", "end"}, nullptr}}},
        RunCase{"noDefaultPrinterAskedAgain",
                {{"noDefault", {"choose"}, razu::kNoDefaultPrinter},
                 {"noDefault", {"choose"}, razu::kNoDefaultPrinter}}},
        RunCase{"openedAgainAfterItFailed",
                {{"openFails", {"choose", "open"}, razu::kBadPrinter},
                 {"", {"open", "start", "end"}, nullptr}}},
        RunCase{"refusedJobThenAccepted",
                {{"startFails", {"choose", "open", "start"}, kRefused}, {"", {"start", "end"}, nullptr}}}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

TEST(RunPrinter, APrintBegunWhileAJobIsUnderWayFails)
{
    FakePrinter printer;
    printer.BeginDoc();
    printer.calls.clear();
    // The inner catch checks the message and throws the error on, so that EXPECT_THROW can check
    // its type as well.
    EXPECT_THROW(
        {
            try {
                printer.BeginDoc();
            } catch (const razu::EPrinter& error) {
                EXPECT_STREQ(error.what(), razu::kJobUnderWay);
                throw;
            }
        },
        razu::EPrinter);
    EXPECT_TRUE(printer.calls.empty()) << "the job under way is left alone";
    EXPECT_TRUE(printer.Printing());
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
}

TEST(RunPrinter, TheChosenNameAsTheListSpellsIt)
{
    FakePrinter printer;
    EXPECT_EQ(printer.ChosenName(), "");
    printer.BeginDoc();
    printer.EndDoc();
    EXPECT_EQ(printer.ChosenName(), "office");
}

TEST(RunPrinter, TheJobCallbackIsCalledUntilCleared)
{
    FakePrinter printer;
    int calls = 0;
    EXPECT_FALSE(printer.HasJobCallback());
    printer.SetJobCallback([&] { ++calls; });
    EXPECT_TRUE(printer.HasJobCallback());
    printer.BeginDoc();
    printer.EndDoc();
    EXPECT_EQ(calls, 1);
    // An empty function clears the callback. The job after it must still end normally, with the
    // count left at 1.
    printer.SetJobCallback({});
    EXPECT_FALSE(printer.HasJobCallback());
    printer.BeginDoc();
    printer.EndDoc();
    EXPECT_EQ(calls, 1);
}

} // namespace
