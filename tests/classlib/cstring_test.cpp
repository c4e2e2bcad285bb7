/*
 * Tests the library's CString against four rules. Format must give exactly the formatted bytes and
 * length, even for long output. Format and += must work when an argument points into the string's
 * own buffer. A copy must not share text with its source. Null or empty input must give an empty
 * string of length 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "classlib/cstring.h"

namespace
{

TEST(CStringTest, FormatBuildsExactlyTheFormattedText)
{
    // 5000 characters, far beyond MAX_PATH, so a fixed-size formatting buffer would fail the exact
    // comparison below.
    const std::string longFolder(5000, 'x');
    struct Case
    {
        const char* first;
        const char* second;
        std::string expected;
    };
    const Case cases[] = {
        { "C:\\Program Files", "Cantavoria", "C:\\Program Files\\Cantavoria" },
        { "", "", "\\" },
        { longFolder.c_str(), "a.lnk", longFolder + "\\a.lnk" },
        { "Gr\xFC\xDF", "\xB4", "Gr\xFC\xDF\\\xB4" },  // code page 1252 bytes pass unchanged
    };
    for (const Case& c : cases)
    {
        // The trace is cut to 40 characters so the 5000-character case stays readable in a failure
        // message.
        SCOPED_TRACE(c.expected.substr(0, 40));
        CString text;
        text.Format("%s\\%s", c.first, c.second);
        EXPECT_EQ(c.expected, static_cast<const char*>(text));
        EXPECT_EQ(static_cast<int>(c.expected.size()), text.GetLength());
    }
}

TEST(CStringTest, FormatAndAppendMayReadTheStringItself)
{
    CString path("C:\\Programme");
    path.Format("%s\\%s", static_cast<const char*>(path), "Cantavoria");
    EXPECT_STREQ("C:\\Programme\\Cantavoria", path);

    CString twice("ab");
    twice += twice;
    EXPECT_STREQ("abab", twice);
    EXPECT_EQ(4, twice.GetLength());

    // Appends the tail starting at offset 2 of its own buffer: "abab" plus "ab" gives "ababab".
    twice += static_cast<const char*>(twice) + 2;
    EXPECT_STREQ("ababab", twice);
}

TEST(CStringTest, CopiesAreIndependentAndEmptyStringsAreEmptyText)
{
    CString original("Cantavoria");
    CString copy(original);
    copy += ".exe";
    EXPECT_STREQ("Cantavoria", original);
    EXPECT_STREQ("Cantavoria.exe", copy);

    CString assigned;
    assigned = copy;
    assigned = "Neu";
    EXPECT_STREQ("Cantavoria.exe", copy);

    CString empty;
    CString fromNull(nullptr);
    EXPECT_STREQ("", empty);
    EXPECT_STREQ("", fromNull);
    EXPECT_EQ(0, fromNull.GetLength());
    empty += nullptr;
    empty += "";
    EXPECT_TRUE(empty.IsEmpty());
    empty.Format("%s", "");
    EXPECT_STREQ("", empty);
}

} // namespace
