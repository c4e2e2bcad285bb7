// Where the product goes: the registry value, the fixed folders on drive C
// and the folder created when none of them exists.
#include <gtest/gtest.h>

#include <windows.h>
#include <string.h>

#include <string>

#include "installer_dlg.h"
#include "test_support.h"

namespace
{
// Runs GetProgramDirectory on a buffer full of leftovers, as a failed read
// of the registry may leave it.
std::string ProgramDirectory()
{
    CInstallerDlg dialog;
    char buffer[MAX_PATH];
    memset(buffer, 'X', sizeof(buffer));
    dialog.GetProgramDirectory(buffer);
    if (memchr(buffer, 0, sizeof(buffer)) == NULL)
    {
        ADD_FAILURE() << "no terminating zero in the buffer";
        return std::string(buffer, sizeof(buffer));
    }
    return buffer;
}

void MoveProgramFilesAway()
{
    ASSERT_TRUE(MoveFileA("C:\\Program Files", "C:\\Program Files.away")) << GetLastError();
}

// A value as stored: its type and the first size bytes of data.
struct RegistryValue
{
    const char* what;
    DWORD type;
    std::string data;
    size_t size;
};

RegistryValue StringValue(const char* what, DWORD type, const std::string& text)
{
    return { what, type, text, text.size() + 1 };
}

void Store(const RegistryValue& value)
{
    SetProgramFilesValue(value.type, value.data.c_str(), static_cast<DWORD>(value.size));
}
}

TEST(ProgramDirectory, StringValueIsTakenAsStoredWithoutTestingTheFolder)
{
    const RegistryValue values[] =
    {
        StringValue("REG_SZ naming no folder", REG_SZ, "D:\\Nowhere\\Programs"),
        StringValue("REG_EXPAND_SZ, not expanded", REG_EXPAND_SZ, "%ProgramFiles%\\Apps"),
        StringValue("ending in a backslash", REG_SZ, "C:\\Apps\\"),
        StringValue("259 characters, filling the buffer", REG_SZ, "C:\\" + std::string(256, 'p')),
    };
    for (const RegistryValue& value : values)
    {
        SCOPED_TRACE(value.what);
        Store(value);
        EXPECT_EQ(value.data, ProgramDirectory());
    }
    EXPECT_FALSE(FolderExists("D:\\Nowhere"));
    EXPECT_FALSE(FolderExists("C:\\Apps"));
}

TEST(ProgramDirectory, ValueThatIsNoUsablePathCountsAsNoValue)
{
    // "C:\Programme" makes the fixed folders' answer "c:\Programme", which
    // no value below could give.
    ASSERT_TRUE(CreateDirectoryA("C:\\Programme", NULL));
    const DWORD number = 5;
    const RegistryValue values[] =
    {
        { "REG_DWORD", REG_DWORD, std::string(reinterpret_cast<const char*>(&number), sizeof(number)), sizeof(number) },
        StringValue("REG_BINARY holding a path", REG_BINARY, "D:\\Binary"),
        { "REG_MULTI_SZ", REG_MULTI_SZ, std::string("D:\\Multi\0\0", 10), 10 },
        StringValue("empty string", REG_SZ, ""),
        { "no bytes at all", REG_SZ, "", 0 },
        // The byte after the counted ones is not zero, so nothing adds a
        // zero when the value is stored.
        { "string stored without its zero", REG_SZ, "D:\\Unterminated", 14 },
        StringValue("260 characters", REG_SZ, "C:\\" + std::string(257, 'p')),
        StringValue("300 characters", REG_SZ, "C:\\" + std::string(297, 'p')),
    };
    for (const RegistryValue& value : values)
    {
        SCOPED_TRACE(value.what);
        Store(value);
        EXPECT_EQ("c:\\Programme", ProgramDirectory());
    }
    DeleteProgramFilesValue();
    EXPECT_EQ("c:\\Programme", ProgramDirectory());
}

TEST(ProgramDirectory, WithoutValueProgrammeComesBeforeProgramFiles)
{
    DeleteProgramFilesValue();
    ASSERT_TRUE(FolderExists("C:\\Program Files"));
    ASSERT_TRUE(CreateDirectoryA("C:\\Programs", NULL));
    ASSERT_TRUE(CreateDirectoryA("C:\\Programme", NULL));
    EXPECT_EQ("c:\\Programme", ProgramDirectory());
}

TEST(ProgramDirectory, FileNamedProgrammeIsPassedOver)
{
    DeleteProgramFilesValue();
    ASSERT_TRUE(WriteWholeFile("C:\\Programme", "not a folder"));
    EXPECT_EQ("C:\\Program Files", ProgramDirectory());
}

TEST(ProgramDirectory, ProgramsIsTheLastFolderTried)
{
    DeleteProgramFilesValue();
    MoveProgramFilesAway();
    ASSERT_TRUE(WriteWholeFile("C:\\Programme", "not a folder"));
    ASSERT_TRUE(CreateDirectoryA("C:\\Programs", NULL));
    EXPECT_EQ("c:\\Programs", ProgramDirectory());
    EXPECT_FALSE(FolderExists("C:\\Program Files"));
}

TEST(ProgramDirectory, ProgramFilesIsCreatedWhenNoFolderExists)
{
    DeleteProgramFilesValue();
    MoveProgramFilesAway();
    ASSERT_TRUE(WriteWholeFile("C:\\Programs", "not a folder"));
    EXPECT_EQ("C:\\Program Files", ProgramDirectory());
    EXPECT_TRUE(FolderExists("C:\\Program Files"));
    EXPECT_TRUE(FolderListing("C:\\Program Files").empty());
    EXPECT_FALSE(FolderExists("C:\\Programme"));
}
