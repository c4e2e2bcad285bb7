// The German and English text tables: the short texts byte for byte, the
// licence parts' lengths and layout, and the character set of every text.
#include <gtest/gtest.h>

#include <windows.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>

#include "installer/text_table.h"

namespace {

// Pins the contents of the German and English text tables. Each language's expectations sit in one
// LanguageFacts record, and LANGUAGES lets every test loop over both. Short texts are compared
// byte for byte against SHORT_TEXTS. Licence parts are checked for length and layout with helpers
// that split text at CRLF and cut a section's body out of its heading and closing empty line. The
// last two tests limit every byte to printable ASCII, line breaks and a few code page 1252
// characters.
const int FIRST_LICENSE_TEXT = TEXT_LICENSE_PREAMBLE;
const int LAST_LICENSE_TEXT = TEXT_MISCELLANEOUS;
// Index i of titles and lengths stands for identifier FIRST_LICENSE_TEXT + i, which holds only
// while the licence identifiers are consecutive.
const int LICENSE_TEXT_COUNT = LAST_LICENSE_TEXT - FIRST_LICENSE_TEXT + 1;
// SplitLines and the layout checks split only at this pair, so a lone CR or LF stays inside a
// line.
const char* const CRLF = "\r\n";

// Non-ASCII characters are written as their code page 1252 bytes here, so
// these checks also catch texts that were not converted from UTF-8.
struct LanguageFacts
{
    const char* name;
    const char* const* table;
    const char* titles[LICENSE_TEXT_COUNT];     // title of 6, headings of 7 to 14
    size_t lengths[LICENSE_TEXT_COUNT];
    // Equals the sum of lengths: German 310 + 268 + 960 + 216 + 763 + 297 + 609 + 799 + 167 =
    // 4389, English 4374 likewise, because Joined adds no separators.
    size_t joinedLength;
};

const LanguageFacts GERMAN = {
    "German", g_germanTexts,
    { "Cantavoria Lizenz", "LIZENZ BEINHALTUNGEN", "GARANTIEAUSSCHLUSS", "BEENDIGUNG",
      "G\xDCLTIGKEITSBEREICH DER LIZENZ", "TITEL", "HAFTUNGSAUSSCHLUSS",
      "UMGEBUNGEN MIT HOHEM RISIKO", "VERSCHIEDENES" },
    { 310, 268, 960, 216, 763, 297, 609, 799, 167 },
    4389 };

const LanguageFacts ENGLISH = {
    "English", g_englishTexts,
    { "Cantavoria License", "LICENSE GRANT", "DISCLAIMER OF WARRANTY", "TERMINATION",
      "SCOPE OF LICENSE GRANT", "TITLE", "LIMITATION OF LIABILITY",
      "HIGH RISK ACTIVITIES", "MISCELLANEOUS" },
    { 207, 202, 928, 180, 604, 495, 934, 685, 139 },
    4374 };

const LanguageFacts* const LANGUAGES[] = { &GERMAN, &ENGLISH };

bool StartsWith(const std::string& s, const std::string& prefix)
{
    // If prefix is longer than s, compare sees only the shorter remainder, which cannot equal
    // prefix, so the result is false.
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& s, const std::string& suffix)
{
    // The size check comes first because s.size() - suffix.size() would wrap around as size_t for
    // a short s.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool HasLineBreak(const std::string& s)
{
    // Either character alone counts, so a stray CR or LF is found as well as a CRLF pair.
    return s.find_first_of("\r\n") != std::string::npos;
}

// Lower-case letters of code page 1252 that German and English texts use.
bool HasLowerCase(const std::string& s)
{
    // Only these bytes count, so capitals and upper-case umlauts in a heading pass, while one
    // lower-case letter fails.
    for (unsigned char c : s)
        if ((c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC || c == 0xDF)
            return true;
    return false;
}

// Every CR is followed by LF and every LF follows a CR.
bool LineBreaksAreCrLf(const std::string& s)
{
    for (size_t i = 0; i < s.size(); ++i)
    {
        // A CR as the last byte fails, and so does the first CR of "\r\r\n".
        if (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'))
            return false;
        // The i == 0 test keeps the check from reading before the start of s.
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r'))
            return false;
    }
    return true;
}

std::vector<std::string> SplitLines(const std::string& s)
{
    // "a\r\nb" gives {"a", "b"}, "a\r\n" gives {"a", ""} and "" gives {""}; the result is never
    // empty, so size() - 1 is the number of CRLF pairs.
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;)
    {
        size_t end = s.find(CRLF, start);
        if (end == std::string::npos)
        {
            lines.push_back(s.substr(start));
            return lines;
        }
        lines.push_back(s.substr(start, end - start));
        start = end + 2;
    }
}

std::string Joined(const char* const* table)
{
    std::string joined;
    // Parts are joined with nothing between them, so each part must bring its own closing empty
    // line.
    for (int id = FIRST_LICENSE_TEXT; id <= LAST_LICENSE_TEXT; ++id)
        joined += table[id];
    return joined;
}

TEST(TextTable, EveryTextExistsAndFitsTheTextBuffer)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        for (int id = 0; id < TEXT_COUNT; ++id)
        {
            SCOPED_TRACE(std::string(language->name) + " text " + std::to_string(id));
            // ASSERT leaves the test at a null entry, so the strlen calls below never get a null
            // pointer.
            ASSERT_NE(language->table[id], nullptr);
            EXPECT_GT(strlen(language->table[id]), 0u);
            EXPECT_LE(strlen(language->table[id]), (size_t)MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT);
            EXPECT_TRUE(LineBreaksAreCrLf(language->table[id]));
        }
    }
}

struct ShortText
{
    int id;
    const char* german;
    const char* english;
};

// Adjacent literals are joined into one string, so each entry is the whole expected text, byte
// escapes included.
const ShortText SHORT_TEXTS[] = {
    { TEXT_INTRODUCTION,
      "Dieses Programm installiert Cantavoria 2.6 (Subversion 02) in Ihrem Programmverzeichnis "
      "und erzeugt einen Shortcut auf Ihrem Desktop und im Startmen\xFC.",
      "This program will install Cantavoria 2.6 (Subversion 02) in your programdirectory "
      "and create a shortcut on the desktop and in the startmenu." },
    { TEXT_LICENSE_INSTRUCTION,
      "Lizenzvereinbarung\r\nLesen Sie sich die folgende Lizenzvereinbarung durch. Sie m\xFCssen "
      "allen darin genannten Vereinbarungen zustimmen, bevor Sie mit der Installation fortfahren.",
      "License Agreement\r\nPlease read the following License Agreement. You must accept the "
      "terms of this agreement before continuing with the installation." },
    { TEXT_INSTALL_BUTTON, "Installieren", "Install" },
    { TEXT_CANCEL_BUTTON, "Abbruch", "Cancel" },
    { TEXT_ACCEPT, "Ich akzeptiere die Lizenzvereinbarungen", "I accept the agreement" },
    { TEXT_DO_NOT_ACCEPT, "Ich akzeptiere die Lizenzvereinbarungen nicht", "I do not accept the agreement" },
    { TEXT_INSTALLATION_SUCCEEDED,
      "Cantavoria und die Shortcuts wurden erfolgreich installiert. Sie finden die Shortcuts "
      "zu Cantavoria auf dem Desktop und im Startmen\xFC.",
      "Cantavoria and it\xB4s shortcuts were successfully installed. You will find the shortcuts "
      "to Cantavoria on your desktop and in the startmenu." },
    { TEXT_NO_PROGRAM_DIRECTORY,
      "Es konnte weder ein Standartprogrammverzeichnis ermittelt noch erzeugt werden. "
      "Installationsprozess abgebrochen.",
      "Can\xB4t find or create a standart program directory. Installprocess terminated." },
    { TEXT_NO_PRODUCT_DIRECTORY,
      "Das Cantavoriaverzeichnis konnte weder gefunden noch erzeugt werden. "
      "Installationsprozess abgebrochen.",
      "Can\xB4t find or create the Cantavoriadirectory. Installprocess terminated." },
    { TEXT_FILE_NOT_WRITTEN,
      "Die Datei %s konnte nicht geschrieben werden. Installationsprozess abgebrochen.",
      "Can\xB4t write the file %s. Installprocess terminated." },
    { TEXT_SHORTCUT_NOT_CREATED,
      "Der Shortcut %s konnte nicht erzeugt werden. Installationsprozess abgebrochen.",
      "Can\xB4t create the shortcut %s. Installprocess terminated." },
};

TEST(TextTable, ShortTextsAreExactBytes)
{
    for (const ShortText& expected : SHORT_TEXTS)
    {
        SCOPED_TRACE("text " + std::to_string(expected.id));
        EXPECT_EQ(std::string(g_germanTexts[expected.id]), expected.german);
        EXPECT_EQ(std::string(g_englishTexts[expected.id]), expected.english);
    }
}

TEST(TextTable, ShortTextsHaveNoLineBreakButTheInstructionAfterItsHeading)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        for (const ShortText& entry : SHORT_TEXTS)
        {
            SCOPED_TRACE(std::string(language->name) + " text " + std::to_string(entry.id));
            std::string text = language->table[entry.id];
            EXPECT_FALSE(EndsWith(text, "\n"));
            EXPECT_FALSE(StartsWith(text, "\r"));
            // With LineBreaksAreCrLf holding for every text, the number of split lines minus one
            // is the number of line breaks: one, between heading and body, for the licence
            // instruction and none for the rest.
            size_t breaks = SplitLines(text).size() - 1;
            EXPECT_EQ(breaks, entry.id == TEXT_LICENSE_INSTRUCTION ? 1u : 0u);
        }
    }
}

TEST(TextTable, EnglishMessagesWriteTheApostropheAsAcuteAccent)
{
    const int messages[] = { TEXT_INSTALLATION_SUCCEEDED, TEXT_NO_PROGRAM_DIRECTORY,
                             TEXT_NO_PRODUCT_DIRECTORY, TEXT_FILE_NOT_WRITTEN,
                             TEXT_SHORTCUT_NOT_CREATED };
    for (int id : messages)
    {
        SCOPED_TRACE("text " + std::to_string(id));
        std::string text = g_englishTexts[id];
        // Every message with an apostrophe writes it as byte 0xB4; one ASCII apostrophe fails.
        EXPECT_NE(text.find('\xB4'), std::string::npos);
        EXPECT_EQ(text.find('\''), std::string::npos);
    }
}

TEST(TextTable, IncompleteInstallationTextsHoldOnePathPlaceholder)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        for (int id : { TEXT_FILE_NOT_WRITTEN, TEXT_SHORTCUT_NOT_CREATED })
        {
            SCOPED_TRACE(std::string(language->name) + " text " + std::to_string(id));
            std::string text = language->table[id];
            size_t percent = text.find('%');
            ASSERT_NE(percent, std::string::npos);
            // The single percent sign must start %s and no second one may follow, so the format
            // takes exactly one string argument.
            EXPECT_EQ(text.compare(percent, 2, "%s"), 0);
            EXPECT_EQ(text.find('%', percent + 1), std::string::npos);

            // Used as a format, the path appears whole in place of %s.
            const char* path = "C:\\Program Files\\Cantavoria\\Cantavoria.exe";
            // Large enough for the longest table text plus a path of MAX_PATH characters.
            char message[MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT + MAX_PATH];
            int length = snprintf(message, sizeof(message), language->table[id], path);
            // snprintf returns the full output length: English "Can?t write the file %s. ..." is
            // 51 bytes, so with the 42-character path it must be 51 - 2 + 42 = 91.
            EXPECT_EQ((size_t)length, text.size() - 2 + strlen(path));
            EXPECT_EQ(std::string(message), text.substr(0, percent) + path + text.substr(percent + 2));
        }
    }
}

TEST(LicenseText, EachPartHasItsLength)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        for (int i = 0; i < LICENSE_TEXT_COUNT; ++i)
        {
            SCOPED_TRACE(std::string(language->name) + " text " + std::to_string(FIRST_LICENSE_TEXT + i));
            // A single byte added or dropped in a licence part changes its length and fails here.
            EXPECT_EQ(strlen(language->table[FIRST_LICENSE_TEXT + i]), language->lengths[i]);
        }
    }
}

TEST(LicenseText, EachPartStartsWithItsHeadingAndEndsWithAnEmptyLine)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        for (int i = 0; i < LICENSE_TEXT_COUNT; ++i)
        {
            SCOPED_TRACE(std::string(language->name) + " text " + std::to_string(FIRST_LICENSE_TEXT + i));
            std::string text = language->table[FIRST_LICENSE_TEXT + i];
            // The heading must fill the whole first line, so the same title followed by more text
            // on its line fails.
            EXPECT_TRUE(StartsWith(text, std::string(language->titles[i]) + CRLF));
            EXPECT_TRUE(EndsWith(text, "\r\n\r\n"));
            // With every break a CRLF, this suffix means three breaks at the end, that is two
            // empty lines instead of one.
            EXPECT_FALSE(EndsWith(text, "\n\r\n\r\n"));
            EXPECT_FALSE(StartsWith(text, "\r"));
            EXPECT_FALSE(StartsWith(text, "\n"));
        }
    }
}

TEST(LicenseText, PreambleIsOneParagraphInCapitalsAfterTheTitleAndAnEmptyLine)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        SCOPED_TRACE(language->name);
        std::string text = language->table[TEXT_LICENSE_PREAMBLE];
        // The preamble has an empty line between title and text, unlike the sections, whose bodies
        // follow their heading directly.
        std::string head = std::string(language->titles[0]) + CRLF + CRLF;
        ASSERT_TRUE(StartsWith(text, head));
        ASSERT_TRUE(EndsWith(text, "\r\n\r\n"));
        // Strips the title, its empty line and the final four bytes, the last line break and the
        // empty line.
        std::string preamble = text.substr(head.size(), text.size() - head.size() - 4);
        EXPECT_FALSE(preamble.empty());
        EXPECT_FALSE(HasLineBreak(preamble));
        EXPECT_FALSE(HasLowerCase(preamble)) << preamble;
        EXPECT_NE(preamble[0], ' ');
    }
}

// The body of a section: everything between its heading line and the final
// empty line.
std::string SectionBody(const LanguageFacts& language, int id)
{
    std::string text = language.table[id];
    std::string heading = language.titles[id - FIRST_LICENSE_TEXT];
    // The body starts after the heading and its CRLF and ends before the final "\r\n\r\n"; the
    // size check keeps the length from wrapping around for a text shorter than that.
    size_t start = heading.size() + 2;
    if (text.size() < start + 4)
        return std::string();
    return text.substr(start, text.size() - start - 4);
}

TEST(LicenseText, SectionHeadingsAreCapitalsAndBodiesOneParagraph)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        for (int id = TEXT_LICENSE_GRANT; id <= LAST_LICENSE_TEXT; ++id)
        {
            SCOPED_TRACE(std::string(language->name) + " text " + std::to_string(id));
            EXPECT_FALSE(HasLowerCase(language->titles[id - FIRST_LICENSE_TEXT]));
            std::string body = SectionBody(*language, id);
            ASSERT_FALSE(body.empty());
            EXPECT_NE(body[0], ' ');
            // The scope section is a list over several lines; its layout is checked by the
            // ScopeSectionListsWhatIsAllowedAndWhatIsNot test instead.
            if (id != TEXT_SCOPE_OF_LICENSE_GRANT)
            {
                EXPECT_FALSE(HasLineBreak(body));
            }
        }
    }
}

// Section 10: an introducing line, items, a second introducing line, items.
// An item starts with four spaces and "-", its continuation lines with five
// spaces; an introducing line starts with neither.
enum ScopeLine { INTRO, ITEM, CONTINUATION, MALFORMED };

// "    - copy" is an ITEM and "     more" a CONTINUATION, but six leading spaces, a single space
// or an empty line is MALFORMED.
ScopeLine KindOf(const std::string& line)
{
    if (line.empty())
        return MALFORMED;
    if (StartsWith(line, "    -"))
        return ITEM;
    if (StartsWith(line, "     ") && line.size() > 5 && line[5] != ' ')
        return CONTINUATION;
    if (line[0] != ' ')
        return INTRO;
    return MALFORMED;
}

TEST(LicenseText, ScopeSectionListsWhatIsAllowedAndWhatIsNot)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        SCOPED_TRACE(language->name);
        std::vector<std::string> lines = SplitLines(SectionBody(*language, TEXT_SCOPE_OF_LICENSE_GRANT));
        int intros = 0;
        int itemsAfterIntro = 0;
        // Starting at MALFORMED makes a continuation as first line fail, since it has no item
        // before it.
        ScopeLine previous = MALFORMED;
        for (const std::string& line : lines)
        {
            SCOPED_TRACE("line \"" + line + "\"");
            ScopeLine kind = KindOf(line);
            // ASSERT ends the whole test at the first bad line, so the counts below never mix with
            // malformed lines.
            ASSERT_NE(kind, MALFORMED);
            if (kind == INTRO)
            {
                if (intros > 0)
                {
                    // Checked when the next intro arrives; the last intro's items are checked
                    // after the loop.
                    EXPECT_GT(itemsAfterIntro, 0) << "an introducing line without items";
                }
                ++intros;
                itemsAfterIntro = 0;
            }
            else if (kind == ITEM)
            {
                ASSERT_GT(intros, 0) << "an item before the first introducing line";
                ++itemsAfterIntro;
            }
            else
            {
                EXPECT_TRUE(previous == ITEM || previous == CONTINUATION) << "a continuation without its item";
            }
            previous = kind;
        }
        EXPECT_EQ(intros, 2);
        EXPECT_GT(itemsAfterIntro, 0);
        EXPECT_EQ(KindOf(lines.front()), INTRO);
    }
}

TEST(LicenseText, JoinedPartsHaveOneEmptyLineBetweenThem)
{
    for (const LanguageFacts* language : LANGUAGES)
    {
        SCOPED_TRACE(language->name);
        std::string joined = Joined(language->table);
        EXPECT_EQ(joined.size(), language->joinedLength);
        EXPECT_TRUE(StartsWith(joined, std::string(language->titles[0]) + CRLF));
        EXPECT_TRUE(EndsWith(joined, "\r\n\r\n"));
        // Three CRLFs in a row would be two empty lines, which the boundary between two parts must
        // never have.
        EXPECT_EQ(joined.find("\r\n\r\n\r\n"), std::string::npos);
        for (int i = 1; i < LICENSE_TEXT_COUNT; ++i)
        {
            // Each part but the last must end with a full stop, then one empty line, then the next
            // heading on its own line.
            std::string boundary = std::string(".\r\n\r\n") + language->titles[i] + CRLF;
            EXPECT_NE(joined.find(boundary), std::string::npos) << language->titles[i];
        }
        // The dialog joins the parts in a buffer of 16,384 characters.
        EXPECT_LT(joined.size(), 16384u);
    }
}

// German texts are plain ASCII plus the umlauts and sharp s of code page
// 1252; a UTF-8 byte sequence would show up as bytes outside that set.
TEST(TextCharacters, GermanTextsUseCodePage1252Umlauts)
{
    const std::string umlauts = "\xE4\xF6\xFC\xC4\xD6\xDC\xDF";
    for (int id = 0; id < TEXT_COUNT; ++id)
    {
        SCOPED_TRACE("text " + std::to_string(id));
        for (unsigned char c : std::string(g_germanTexts[id]))
        {
            bool printable = c >= 0x20 && c < 0x7F;
            bool lineBreak = c == '\r' || c == '\n';
            // Casts back to char because the umlaut string holds chars and find compares by char.
            EXPECT_TRUE(printable || lineBreak || umlauts.find((char)c) != std::string::npos)
                << "byte 0x" << std::hex << (int)c;
        }
    }
    // At least one such byte must appear in the licence, so a text with its umlauts turned into
    // plain ASCII fails too.
    EXPECT_NE(Joined(g_germanTexts).find_first_of(umlauts), std::string::npos);
}

TEST(TextCharacters, EnglishLicenseUsesThePlainApostrophe)
{
    for (int id = 0; id < TEXT_COUNT; ++id)
    {
        SCOPED_TRACE("text " + std::to_string(id));
        for (unsigned char c : std::string(g_englishTexts[id]))
        {
            bool printable = c >= 0x20 && c < 0x7F;
            bool lineBreak = c == '\r' || c == '\n';
            // 0xB4 is allowed in any English text here, but the checks below forbid it in the
            // licence parts, so only the messages may use it.
            EXPECT_TRUE(printable || lineBreak || c == 0xB4) << "byte 0x" << std::hex << (int)c;
        }
    }
    std::string license = Joined(g_englishTexts);
    EXPECT_EQ(license.find('\xB4'), std::string::npos);
    // The licence must still contain a plain apostrophe, so the check above isn't met merely
    // because there are no apostrophes at all.
    EXPECT_NE(license.find('\''), std::string::npos);
}

}  // namespace
