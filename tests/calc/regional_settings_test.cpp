// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The RAZU developers
#include <gtest/gtest.h>

#include "regional_settings.h"

#include <locale.h>
#include <optional>
#include <cstdlib>
#include <string>

#if !defined(_WIN32)

namespace {

bool LocaleInstalled(const char* name)
{
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    freelocale(locale);
    return true;
}

// Sets LC_ALL for one test and puts the old value back afterwards.
class RegionalSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
#if defined(__EMSCRIPTEN__)
        // There the separator is the browser's or Node's, from the locale
        // the process started in, which LC_ALL set here does not change:
        // the web page's tests and the cross test's runs in other locales
        // check it.
        GTEST_SKIP() << "the locale is JavaScript's, not the C library's";
#endif
        if (const char* old = std::getenv("LC_ALL"))
            m_old = old;
    }
    void TearDown() override
    {
        if (m_old)
            setenv("LC_ALL", m_old->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }
    static char SeparatorFor(const char* localeName)
    {
        setenv("LC_ALL", localeName, 1);
        return razu::RegionalDecimalSeparator();
    }

private:
    std::optional<std::string> m_old;
};

TEST_F(RegionalSettingsTest, FullStopWhereTheLocaleSaysSoOrCannotBeRead)
{
    EXPECT_EQ(SeparatorFor("C"), '.');
    EXPECT_EQ(SeparatorFor("xx_NOWHERE.UTF-8"), '.');
}

TEST_F(RegionalSettingsTest, CommaOfAFrenchLocale)
{
    if (!LocaleInstalled("fr_FR.UTF-8"))
        GTEST_SKIP() << "fr_FR.UTF-8 is not generated";
    EXPECT_EQ(SeparatorFor("fr_FR.UTF-8"), ',');
}

TEST_F(RegionalSettingsTest, FullStopForASeparatorOfSeveralBytes)
{
    // Pashto writes U+066B, two bytes in UTF-8.
    if (!LocaleInstalled("ps_AF.UTF-8"))
        GTEST_SKIP() << "ps_AF.UTF-8 is not generated";
    EXPECT_EQ(SeparatorFor("ps_AF.UTF-8"), '.');
}

} // namespace

#endif
