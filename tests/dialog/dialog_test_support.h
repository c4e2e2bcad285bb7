// What the dialog tests share: the texts the dialog must show, and starting
// the installer with a system language.
#ifndef CV_TESTS_DIALOG_TEST_SUPPORT_H
#define CV_TESTS_DIALOG_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "installer_driver.h"

namespace dialogtest
{

const char* const kEnglishLocale = "en_US.UTF-8";
const char* const kGermanLocale = "de_DE.UTF-8";

// The six control texts and the licence box in one language, built from the
// installer's text table.
struct DialogTexts
{
    std::string introduction;
    std::string instruction;
    std::string install;
    std::string cancel;
    std::string accept;
    std::string doNotAccept;
    std::string licence;
};

// language: LANGUAGE_ENGLISH or LANGUAGE_GERMAN.
DialogTexts ExpectedTexts(unsigned char language);
DialogTexts ShownTexts(HWND dialog);

// Every text of the dialog equals the one of the language.
::testing::AssertionResult ShowsLanguage(HWND dialog, unsigned char language);

// Starts the installer with the system language of the locale and waits for
// its dialog. Use: ASSERT_NO_FATAL_FAILURE(OpenDialog(&installer, locale, &dialog));
void OpenDialog(cvdriver::ChildProcess* installer, const char* locale, HWND* dialog);

}

#endif
