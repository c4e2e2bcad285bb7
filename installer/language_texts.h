// The user-visible texts of the installer in German and English.
#ifndef CVINSTALLER_LANGUAGE_TEXTS_H
#define CVINSTALLER_LANGUAGE_TEXTS_H

#define MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT 1023

#define LANGUAGE_ENGLISH 1
#define LANGUAGE_GERMAN  2

enum TextIdentifier
{
    TEXT_INTRODUCTION = 0,
    TEXT_LICENSE_INSTRUCTION = 1,
    TEXT_INSTALL_BUTTON = 2,
    TEXT_CANCEL_BUTTON = 3,
    TEXT_ACCEPT = 4,
    TEXT_DO_NOT_ACCEPT = 5,
    TEXT_LICENSE_PREAMBLE = 6,
    TEXT_LICENSE_GRANT = 7,
    TEXT_DISCLAIMER_OF_WARRANTY = 8,
    TEXT_TERMINATION = 9,
    TEXT_SCOPE_OF_LICENSE_GRANT = 10,
    TEXT_TITLE = 11,
    TEXT_LIMITATION_OF_LIABILITY = 12,
    TEXT_HIGH_RISK_ACTIVITIES = 13,
    TEXT_MISCELLANEOUS = 14,
    TEXT_INSTALLATION_SUCCEEDED = 15,
    TEXT_NO_PROGRAM_DIRECTORY = 16,
    TEXT_NO_PRODUCT_DIRECTORY = 17,
    // Reports of an installation that could not be completed; each holds
    // one "%s" for the path of the file or shortcut concerned.
    TEXT_FILE_NOT_WRITTEN = 18,
    TEXT_SHORTCUT_NOT_CREATED = 19,
    TEXT_COUNT = 20
};

class CLanguageSpecificText
{
public:
    CLanguageSpecificText();
    virtual ~CLanguageSpecificText();

    const char* GetText(int textIdentifier);
    void ToggleLanguage();

    unsigned char m_language;
    char m_text[MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT + 1];

private:
    void DetermineLanguage();
};

extern CLanguageSpecificText g_languageSpecificText;

#endif
