// The text object: the current language and the lookup of a text in it.
#include <windows.h>
#include <string.h>

#include "language_texts.h"
#include "text_table.h"
#include "fatal_error.h"

// The whole identifier is compared, so 0x0407 (German, Germany) gives LANGUAGE_GERMAN, while
// 0x0409, 0x0C0C or a bare primary 0x0007 all fall to LANGUAGE_ENGLISH.
unsigned char LanguageOfLangId(unsigned short langId)
{
    switch (langId)
    {
    case 0x0407:    // Germany
    case 0x0807:    // Switzerland
    case 0x0C07:    // Austria
    case 0x1007:    // Luxembourg
    case 0x1407:    // Liechtenstein
        return LANGUAGE_GERMAN;
    default:
        return LANGUAGE_ENGLISH;
    }
}

const char* const* TextTableOf(unsigned char language)
{
    if (language == LANGUAGE_GERMAN)
        return g_germanTexts;
    return g_englishTexts;
}

TextLookupResult CopyTextFromTable(const char* const* table, int textIdentifier, char* buffer)
{
    // The unsigned cast turns a negative identifier such as -1 into 0xFFFFFFFF, which fails this
    // test just as 20 does, so one comparison covers both ends.
    if ((unsigned int)textIdentifier >= (unsigned int)TEXT_COUNT)
        return TEXT_LOOKUP_UNKNOWN_IDENTIFIER;

    const char* text = table[textIdentifier];
    size_t length = strlen(text);
    // A text of 1023 characters still fits, since it and its zero fill the 1024-byte buffer
    // exactly; one of 1024 is refused before memcpy runs.
    if (length > MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT)
        return TEXT_LOOKUP_TOO_LONG;

    memcpy(buffer, text, length + 1);
    return TEXT_LOOKUP_DONE;
}

CLanguageSpecificText::CLanguageSpecificText()
{
    // The language is set here, so GetText never runs on an unset m_language.
    DetermineLanguage();
}

CLanguageSpecificText::~CLanguageSpecificText()
{
}

void CLanguageSpecificText::DetermineLanguage()
{
    m_language = LanguageOfLangId(GetSystemDefaultLangID());
}

const char* CLanguageSpecificText::GetText(int textIdentifier)
{
    // Every call overwrites m_text and returns it, so a text already returned changes with the
    // next call; copy it before asking for another.
    TextLookupResult result = CopyTextFromTable(TextTableOf(m_language), textIdentifier, m_text);
    if (result == TEXT_LOOKUP_UNKNOWN_IDENTIFIER)
        AbnormalProgramTermination("unbekannter textidentifier");
    if (result == TEXT_LOOKUP_TOO_LONG)
        AbnormalProgramTermination("MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT überschritten");
    return m_text;
}

void CLanguageSpecificText::ToggleLanguage()
{
    // m_language is public, so a value other than the two languages is possible and goes to
    // AbnormalProgramTermination.
    if (m_language == LANGUAGE_ENGLISH)
        m_language = LANGUAGE_GERMAN;
    else if (m_language == LANGUAGE_GERMAN)
        m_language = LANGUAGE_ENGLISH;
    else
        AbnormalProgramTermination("unbekannte sprache");
}
