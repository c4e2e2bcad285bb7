// The text object: the choice of the language, the lookup into the one
// result buffer, the switch between the languages and the checks that keep
// the buffer from being overrun. The fatal ends themselves (message box and
// exit) are left to the driver tests, which run the installer as a process.
#include <gtest/gtest.h>

#include <windows.h>
#include <limits.h>
#include <string.h>
#include <string>

#include "installer/text_table.h"

namespace {

// Tests the language-specific text object: how a Windows language identifier picks German or
// English, and how GetText and ToggleLanguage work through the object's m_language and its single
// m_text buffer. Tests set m_language directly, so results don't depend on the language of the
// machine running them. The TextCopy fixture gives CopyTextFromTable a table it controls and a
// buffer with a guard behind it, so each refusal can be checked by comparing bytes against a
// snapshot. The static_assert reaches the member through a null pointer only inside sizeof, which
// is never evaluated, and it breaks the build if the buffer's size changes.
static_assert(sizeof(((CLanguageSpecificText*)nullptr)->m_text) == 1024,
              "the result buffer holds 1,023 characters and the terminating zero");

// what labels the case in failure output through SCOPED_TRACE, so a failing identifier can be
// found without counting entries.
struct LangIdCase
{
    unsigned short langId;
    unsigned char language;
    const char* what;
};

// The low ten bits of an identifier are the primary language and the upper six the sublanguage, so
// 0x1407 is primary 0x07 with sublanguage 5, while 0x1807 (sublanguage 6) and 0x0007 (sublanguage
// 0) share the primary language yet must fall back to English, as must other primary languages and
// both ends of the 16-bit range.
const LangIdCase LANG_ID_CASES[] = {
    { 0x0407, LANGUAGE_GERMAN, "German, Germany" },
    { 0x0807, LANGUAGE_GERMAN, "German, Switzerland" },
    { 0x0C07, LANGUAGE_GERMAN, "German, Austria" },
    { 0x1007, LANGUAGE_GERMAN, "German, Luxembourg" },
    { 0x1407, LANGUAGE_GERMAN, "German, Liechtenstein" },
    { 0x1807, LANGUAGE_ENGLISH, "German with another sublanguage" },
    { 0x0007, LANGUAGE_ENGLISH, "German, neutral sublanguage" },
    { 0x0409, LANGUAGE_ENGLISH, "English, United States" },
    { 0x0809, LANGUAGE_ENGLISH, "English, United Kingdom" },
    { 0x040C, LANGUAGE_ENGLISH, "French, France" },
    { 0x0413, LANGUAGE_ENGLISH, "Dutch, Netherlands" },
    { 0x0000, LANGUAGE_ENGLISH, "neutral" },
    { 0xFFFF, LANGUAGE_ENGLISH, "largest identifier" },
};

TEST(LanguageChoice, OnlyTheFiveGermanIdentifiersGiveGerman)
{
    for (const LangIdCase& c : LANG_ID_CASES)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LanguageOfLangId(c.langId), c.language);
    }
}

TEST(LanguageChoice, ConstructorTakesTheSystemDefaultLanguage)
{
    CLanguageSpecificText texts;
    // The expectation applies the same mapping to the live system identifier, so the test passes
    // whatever language the machine has.
    EXPECT_EQ(texts.m_language, LanguageOfLangId(GetSystemDefaultLangID()));
}

TEST(LanguageChoice, TableFollowsTheLanguage)
{
    // Compares pointers, so the object must hand out the tables themselves, not copies of them.
    EXPECT_EQ(TextTableOf(LANGUAGE_GERMAN), g_germanTexts);
    EXPECT_EQ(TextTableOf(LANGUAGE_ENGLISH), g_englishTexts);
}

class TextObject : public ::testing::Test
{
protected:
    CLanguageSpecificText texts;
};

TEST_F(TextObject, EveryTextComesWholeInTheCurrentLanguage)
{
    const unsigned char languages[] = { LANGUAGE_GERMAN, LANGUAGE_ENGLISH };
    for (unsigned char language : languages)
    {
        texts.m_language = language;
        // The expected table is chosen here rather than through TextTableOf, so GetText is checked
        // against the raw tables.
        const char* const* table = language == LANGUAGE_GERMAN ? g_germanTexts : g_englishTexts;
        for (int id = 0; id < TEXT_COUNT; ++id)
        {
            SCOPED_TRACE("language " + std::to_string(language) + " text " + std::to_string(id));
            // Comparing whole strings means a truncated or padded copy fails, not only a wrong
            // one.
            EXPECT_EQ(std::string(texts.GetText(id)), table[id]);
        }
    }
}

TEST_F(TextObject, EveryLookupReturnsTheOneBufferAndOverwritesIt)
{
    texts.m_language = LANGUAGE_ENGLISH;
    const char* first = texts.GetText(TEXT_LICENSE_INSTRUCTION);
    const char* second = texts.GetText(TEXT_NO_PRODUCT_DIRECTORY);
    EXPECT_EQ(first, texts.m_text);
    EXPECT_EQ(second, texts.m_text);
    // The first pointer now shows the second text, shorter than the first.
    EXPECT_STREQ(first, "Can\xB4t find or create the Cantavoriadirectory. Installprocess terminated.");
}

TEST_F(TextObject, ToggleSwitchesTheLanguageAndTwiceRestoresIt)
{
    const unsigned char languages[] = { LANGUAGE_GERMAN, LANGUAGE_ENGLISH };
    for (unsigned char start : languages)
    {
        SCOPED_TRACE("starting language " + std::to_string(start));
        texts.m_language = start;
        texts.ToggleLanguage();
        // With only two languages, one toggle gives the other language and a second toggle undoes
        // the first.
        EXPECT_EQ(texts.m_language, start == LANGUAGE_GERMAN ? LANGUAGE_ENGLISH : LANGUAGE_GERMAN);
        texts.ToggleLanguage();
        EXPECT_EQ(texts.m_language, start);
    }
}

TEST_F(TextObject, ToggleChangesTheTextsOfLaterLookups)
{
    texts.m_language = LANGUAGE_GERMAN;
    // The second lookup differs only because of the toggle, which shows that GetText reads
    // m_language on each call rather than once at construction.
    EXPECT_STREQ(texts.GetText(TEXT_CANCEL_BUTTON), "Abbruch");
    texts.ToggleLanguage();
    EXPECT_STREQ(texts.GetText(TEXT_CANCEL_BUTTON), "Cancel");
}

// A table of TEXT_COUNT entries whose texts the test chooses, and a result
// buffer with a guard behind it, filled with a former text.
class TextCopy : public ::testing::Test
{
protected:
    // Both members are char arrays, so there is no padding between them: a write past text lands
    // in guard at once.
    struct GuardedBuffer
    {
        char text[MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT + 1];
        char guard[16];
    };

    void SetUp() override
    {
        for (int id = 0; id < TEXT_COUNT; ++id)
            table[id] = "";
        // Filling the whole struct, guard included, before writing the former text makes every
        // byte known, so BufferUnchanged can detect even a single stray write.
        memset(&buffer, '#', sizeof(buffer));
        strcpy(buffer.text, "former text");
        memcpy(&before, &buffer, sizeof(buffer));
    }

    bool BufferUnchanged() const
    {
        // Checks text and guard together, so a refused copy must not write even a terminating
        // zero.
        return memcmp(&buffer, &before, sizeof(buffer)) == 0;
    }

    bool GuardIntact() const
    {
        // Used after a successful copy, where text changes legitimately and only the guard must
        // stay.
        return memcmp(buffer.guard, before.guard, sizeof(buffer.guard)) == 0;
    }

    const char* table[TEXT_COUNT];
    GuardedBuffer buffer;
    GuardedBuffer before;
};

TEST_F(TextCopy, LongestTextThatFitsIsCopiedWhole)
{
    // MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT characters plus the terminating zero fill text exactly;
    // A and Z at the ends reveal a shifted or cut-off copy.
    std::string longest(MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT, 'x');
    longest[0] = 'A';
    longest[longest.size() - 1] = 'Z';
    table[TEXT_TITLE] = longest.c_str();

    EXPECT_EQ(CopyTextFromTable(table, TEXT_TITLE, buffer.text), TEXT_LOOKUP_DONE);
    EXPECT_EQ(std::string(buffer.text), longest);
    EXPECT_TRUE(GuardIntact());
}

TEST_F(TextCopy, TextOneCharacterTooLongIsNotCopied)
{
    // One more character would need two bytes more than text holds, counting the terminating zero.
    std::string tooLong(MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT + 1, 'x');
    table[TEXT_TITLE] = tooLong.c_str();

    EXPECT_EQ(CopyTextFromTable(table, TEXT_TITLE, buffer.text), TEXT_LOOKUP_TOO_LONG);
    EXPECT_TRUE(BufferUnchanged());
}

TEST_F(TextCopy, IdentifiersOutsideTheTableAreRefusedBeforeAnyRead)
{
    // Identifiers compared unsigned: negative ones are outside as well.
    const int outside[] = { TEXT_COUNT, TEXT_COUNT + 1, -1, INT_MIN, INT_MAX };
    // Converted to unsigned, -1 becomes the largest value and INT_MIN becomes 2147483648, so all
    // five fail the same upper bound as TEXT_COUNT; since even an empty copy would write a zero,
    // BufferUnchanged also catches any copy.
    for (int id : outside)
    {
        SCOPED_TRACE("identifier " + std::to_string(id));
        EXPECT_EQ(CopyTextFromTable(table, id, buffer.text), TEXT_LOOKUP_UNKNOWN_IDENTIFIER);
        EXPECT_TRUE(BufferUnchanged());
    }
}

TEST_F(TextCopy, FirstAndLastIdentifierAreServed)
{
    // Only the two ends of the range get texts; the rest stay empty from SetUp.
    table[0] = "first";
    table[TEXT_COUNT - 1] = "last";
    EXPECT_EQ(CopyTextFromTable(table, 0, buffer.text), TEXT_LOOKUP_DONE);
    EXPECT_STREQ(buffer.text, "first");
    EXPECT_EQ(CopyTextFromTable(table, TEXT_COUNT - 1, buffer.text), TEXT_LOOKUP_DONE);
    EXPECT_STREQ(buffer.text, "last");
    EXPECT_TRUE(GuardIntact());
}

}  // namespace
