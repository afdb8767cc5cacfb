// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "printer_choice.h"

namespace {

using Choice = razu::PrinterChoice<std::string>;

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The printing system's list of installed printers, counting its readings.
struct System {
    std::vector<std::string> installed;
    int readings = 0;
    bool unreachable = false;

    auto Reader()
    {
        return [this] {
            if (unreachable)
                throw std::runtime_error("the printing system cannot be asked");
            ++readings;
            return installed;
        };
    }
};

std::string NoDefaultMessage(Choice& choice, const std::string& defaultName, System& system)
{
    try {
        choice.Choose(defaultName, system.Reader(), SameIgnoringCase);
    } catch (const razu::EPrinter& error) {
        return error.what();
    }
    return "chosen";
}

TEST(PrinterChoice, TheDefaultIsChosenAsTheListSpellsIt)
{
    System system{{"OTHER", "RAZU_PDF"}};
    Choice choice;
    EXPECT_EQ(choice.Chosen(), "");
    EXPECT_EQ(choice.Choose("razu_pdf", system.Reader(), SameIgnoringCase), "RAZU_PDF");
    EXPECT_EQ(choice.Chosen(), "RAZU_PDF");
}

TEST(PrinterChoice, NoDefaultOrOneNotInstalledChoosesNothing)
{
    System system{{"RAZU_PDF"}};
    Choice choice;
    EXPECT_EQ(NoDefaultMessage(choice, "", system), razu::kNoDefaultPrinter);
    EXPECT_EQ(NoDefaultMessage(choice, "GONE", system), razu::kNoDefaultPrinter);
    EXPECT_EQ(choice.Chosen(), "");
}

// The list is read at the first print, even one that finds no default: a
// printer installed since is not found, even as the default.
TEST(PrinterChoice, TheListIsReadOnce)
{
    System system{{"RAZU_PDF"}};
    Choice choice;
    EXPECT_EQ(NoDefaultMessage(choice, "", system), razu::kNoDefaultPrinter);
    system.installed.push_back("LATER");
    EXPECT_EQ(NoDefaultMessage(choice, "LATER", system), razu::kNoDefaultPrinter);
    EXPECT_EQ(choice.Choose("RAZU_PDF", system.Reader(), SameIgnoringCase), "RAZU_PDF");
    EXPECT_EQ(system.readings, 1);
}

// A list that could not be read is read again at the next print.
TEST(PrinterChoice, AFailedReadingIsNotKept)
{
    System system{{"RAZU_PDF"}, 0, true};
    Choice choice;
    EXPECT_THROW(choice.Choose("RAZU_PDF", system.Reader(), SameIgnoringCase), std::runtime_error);
    system.unreachable = false;
    EXPECT_EQ(choice.Choose("RAZU_PDF", system.Reader(), SameIgnoringCase), "RAZU_PDF");
    EXPECT_EQ(system.readings, 1);
}

} // namespace
