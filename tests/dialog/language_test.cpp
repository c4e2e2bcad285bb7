// The dialog opens in the language of the system: German for German as spoken
// in Germany, Switzerland, Austria, Luxembourg and Liechtenstein, English for
// everything else - German of other countries included.
#include "dialog_test_support.h"

#include "installer/language_texts.h"
#include "installer/resource.h"

namespace
{
struct LanguageCase
{
    const char* locale;
    unsigned char language;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.locale;
}

class DialogLanguage : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(DialogLanguage, OpensWithAllTextsOfTheSystemLanguage)
{
    cvdriver::ChildProcess installer;
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(dialogtest::OpenDialog(&installer, GetParam().locale, &dialog));

    EXPECT_TRUE(dialogtest::ShowsLanguage(dialog, GetParam().language));
    // The same, independent of the text table, for the two push buttons.
    bool german = GetParam().language == LANGUAGE_GERMAN;
    EXPECT_EQ(german ? "Installieren" : "Install", cvdriver::ControlText(dialog, IDC_INSTALL));
    EXPECT_EQ(german ? "Abbruch" : "Cancel", cvdriver::ControlText(dialog, IDC_CANCEL_BUTTON));
    EXPECT_EQ(cvdriver::kInstallerCaption, cvdriver::WindowText(dialog));
    // The joined licence: texts 6 to 14 of the language, nothing between.
    EXPECT_EQ(german ? 4389u : 4374u,
              cvdriver::ControlText(dialog, IDC_LICENSE_TEXT).size());
    EXPECT_TRUE(cvdriver::Click(dialog, IDC_CANCEL_BUTTON)) << cvdriver::LastError();
    EXPECT_TRUE(installer.WaitForExit(nullptr)) << cvdriver::LastError();
}

const LanguageCase kLanguageCases[] = {
    { "de_DE.UTF-8", LANGUAGE_GERMAN },  // 0x0407
    { "de_CH.UTF-8", LANGUAGE_GERMAN },  // 0x0807
    { "de_AT.UTF-8", LANGUAGE_GERMAN },  // 0x0C07
    { "de_LU.UTF-8", LANGUAGE_GERMAN },  // 0x1007
    { "de_LI.UTF-8", LANGUAGE_GERMAN },  // 0x1407
    { "en_US.UTF-8", LANGUAGE_ENGLISH }, // 0x0409
    { "fr_FR.UTF-8", LANGUAGE_ENGLISH }, // 0x040C
    { "de_BE.UTF-8", LANGUAGE_ENGLISH }, // German (Belgium): no identifier in Wine
};

std::string CaseName(const ::testing::TestParamInfo<LanguageCase>& info)
{
    std::string name = info.param.locale;
    return name.substr(0, name.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Locales, DialogLanguage, ::testing::ValuesIn(kLanguageCases), CaseName);
}
