// The driver gives a started program the system language of a glibc locale.
// These are the identifiers that Wine 10 reports for the locales the dialog
// tests use; German outside the five countries has no identifier of its own
// in Wine and falls back to English (United States).
#include <gtest/gtest.h>

#include "installer_driver.h"

namespace
{
struct LocaleCase
{
    const char* locale;
    DWORD languageId;
};

const LocaleCase kLocales[] = {
    { "de_DE.UTF-8", 0x0407 }, { "de_CH.UTF-8", 0x0807 }, { "de_AT.UTF-8", 0x0C07 },
    { "de_LU.UTF-8", 0x1007 }, { "de_LI.UTF-8", 0x1407 }, { "de_BE.UTF-8", 0x0409 },
    { "de_IT.UTF-8", 0x0409 }, { "en_US.UTF-8", 0x0409 }, { "fr_FR.UTF-8", 0x040C },
};

TEST(Driver, StartedProgramHasTheSystemLanguageOfTheLocale)
{
    for (const LocaleCase& c : kLocales)
    {
        SCOPED_TRACE(c.locale);
        if (!cvdriver::HasLocale(c.locale))
            GTEST_SKIP() << "locale not compiled: " << c.locale;
        cvdriver::ChildProcess probe;
        cvdriver::LaunchOptions options;
        options.program = CV_LANGUAGE_PROBE;
        options.locale = c.locale;
        ASSERT_TRUE(probe.Start(options)) << cvdriver::LastError();
        DWORD exitCode = 0;
        ASSERT_TRUE(probe.WaitForExit(&exitCode)) << cvdriver::LastError();
        EXPECT_EQ(c.languageId, exitCode) << std::hex << "reported 0x" << exitCode;
    }
}

TEST(Driver, WithoutLocaleTheProgramRunsAsADirectChild)
{
    cvdriver::ChildProcess probe;
    cvdriver::LaunchOptions options;
    options.program = CV_LANGUAGE_PROBE;
    ASSERT_TRUE(probe.Start(options)) << cvdriver::LastError();
    DWORD exitCode = 0;
    ASSERT_TRUE(probe.WaitForExit(&exitCode)) << cvdriver::LastError();
    EXPECT_EQ(GetSystemDefaultLangID(), exitCode);
}
}
