// The German and English text tables behind CLanguageSpecificText, and the
// plain decisions that the text object takes on them.
#ifndef CVINSTALLER_TEXT_TABLE_H
#define CVINSTALLER_TEXT_TABLE_H

#include "language_texts.h"

// Indexed by TextIdentifier; code page 1252, line breaks CR LF.
extern const char* const g_germanTexts[TEXT_COUNT];
extern const char* const g_englishTexts[TEXT_COUNT];

// The language for a system default language identifier: LANGUAGE_GERMAN for
// German as spoken in Germany, Switzerland, Austria, Luxembourg and
// Liechtenstein (the whole identifier is compared), LANGUAGE_ENGLISH for
// every other identifier.
unsigned char LanguageOfLangId(unsigned short langId);

// The table of a language: German for LANGUAGE_GERMAN, English otherwise.
const char* const* TextTableOf(unsigned char language);

enum TextLookupResult
{
    TEXT_LOOKUP_DONE = 0,
    TEXT_LOOKUP_UNKNOWN_IDENTIFIER = 1,   // outside 0 .. TEXT_COUNT - 1
    TEXT_LOOKUP_TOO_LONG = 2              // more than MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT
};

// Copies the identifier's text of the table, with its terminating zero, into
// buffer, which holds MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT + 1 characters.
// The identifier is compared unsigned, so a negative one is unknown; the
// length is checked before anything is copied. On any result but
// TEXT_LOOKUP_DONE the buffer is left as it was.
TextLookupResult CopyTextFromTable(const char* const* table, int textIdentifier, char* buffer);

#endif
