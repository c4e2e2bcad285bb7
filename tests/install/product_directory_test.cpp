// The product folder "Cantavoria" in the program-files folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "installer_dlg.h"
#include "test_support.h"

namespace
{
// A fresh dialog object is made for every call, and the member's int result is passed through
// unchanged. The tests treat 1 as the folder being present and 0 as a refusal.
int CreateProductDirectory(const std::string& programDirectory)
{
    CInstallerDlg dialog;
    return dialog.CreateProductDirectory(programDirectory.c_str());
}
}

TEST(ProductDirectory, IsCreatedOneLevelDeepInTheProgramFilesFolder)
{
    // As the install sequence passes it: with the trailing backslash.
    EXPECT_EQ(1, CreateProductDirectory("C:\\Program Files\\"));
    EXPECT_TRUE(FolderExists("C:\\Program Files\\Cantavoria"));

    EXPECT_EQ(0, CreateProductDirectory("C:\\Missing\\"));
    // Only the last level is made: a missing parent is not created either.
    EXPECT_FALSE(FolderExists("C:\\Missing"));
}

TEST(ProductDirectory, ExistingFolderIsUsedAsItIs)
{
    ASSERT_TRUE(CreateDirectoryA("C:\\Program Files\\Cantavoria", NULL));
    ASSERT_TRUE(WriteWholeFile("C:\\Program Files\\Cantavoria\\Cantavoria.exe", "old"));

    EXPECT_EQ(1, CreateProductDirectory("C:\\Program Files\\"));

    std::string bytes;
    ASSERT_TRUE(ReadWholeFile("C:\\Program Files\\Cantavoria\\Cantavoria.exe", &bytes));
    EXPECT_EQ("old", bytes);
}

TEST(ProductDirectory, FileInTheWayGivesZeroAndStays)
{
    ASSERT_TRUE(WriteWholeFile("C:\\Program Files\\Cantavoria", "a file"));

    // An ordinary file named like the folder gives 0, and its content stays untouched.
    EXPECT_EQ(0, CreateProductDirectory("C:\\Program Files\\"));

    std::string bytes;
    ASSERT_TRUE(ReadWholeFile("C:\\Program Files\\Cantavoria", &bytes));
    EXPECT_EQ("a file", bytes);
}

TEST(ProductDirectory, LongestPathThatFitsIsCreatedOneCharacterMoreIsNot)
{
    // The folder tested is the argument and "\Cantavoria": 259 characters
    // at most. Both parents exist, so only the length decides.
    const std::string fits = "C:\\" + std::string(244, 'f') + "\\";
    // fits has 248 characters and ends in "\", so adding "Cantavoria" gives 258. The assertion
    // adds 11 to reach 259. longer is one character more, which makes 260.
    const std::string longer = "C:\\" + std::string(245, 'g') + "\\";
    ASSERT_EQ(259u, fits.size() + 11);
    ASSERT_TRUE(CreateDirectoryA(fits.c_str(), NULL));
    ASSERT_TRUE(CreateDirectoryA(longer.c_str(), NULL));

    EXPECT_EQ(1, CreateProductDirectory(fits));
    EXPECT_TRUE(FolderExists(fits + "Cantavoria"));

    EXPECT_EQ(0, CreateProductDirectory(longer));
    // An empty listing shows that nothing, not even a partial folder, was made inside longer.
    EXPECT_TRUE(FolderListing(longer).empty());
}
