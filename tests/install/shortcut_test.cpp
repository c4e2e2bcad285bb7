// Shortcuts to the installed program in the shell's special folders.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include <set>
#include <string>

#include "installer_dlg.h"
#include "test_support.h"

namespace
{
// The program every shortcut points at; SetUp creates it and its folder before each fixture test.
const char* const TARGET = "C:\\Program Files\\Cantavoria\\Cantavoria.exe";

// COM is initialised as the dialog does it when it opens.
class Shortcut : public ::testing::Test
{
protected:
    // CreateDirectoryA fails on an existing folder, so each test needs a drive C without
    // C:\Program Files\Cantavoria; the file holds two bytes only so that the target exists.
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
        ASSERT_TRUE(CreateDirectoryA("C:\\Program Files\\Cantavoria", NULL));
        ASSERT_TRUE(WriteWholeFile(TARGET, "MZ"));
        desktop = SpecialFolder(CSIDL_DESKTOPDIRECTORY);
        programs = SpecialFolder(CSIDL_PROGRAMS);
        ASSERT_TRUE(FolderExists(desktop)) << desktop;
        ASSERT_TRUE(FolderExists(programs)) << programs;
    }

    // Balances SetUp's CoInitialize, so no later test finds COM still initialised.
    void TearDown() override
    {
        CoUninitialize();
    }

    int CreateShortcut(int specialFolder, const std::string& name, const std::string& target)
    {
        CInstallerDlg dialog;
        return dialog.CreateShortcut(specialFolder, name.c_str(), target.c_str());
    }

public:
    // Public because the table below takes their addresses as pointers to members from outside the
    // class.
    std::string desktop;
    std::string programs;
};

// Pairs a CSIDL value for CreateShortcut with the fixture member holding the folder the shortcut
// should land in; the loops reach that member of the running test through this->*.
struct ShortcutFolder
{
    int csidl;
    std::string Shortcut::*folder;
};

const ShortcutFolder SHORTCUT_FOLDERS[] =
{
    { CSIDL_DESKTOP, &Shortcut::desktop },
    { CSIDL_PROGRAMS, &Shortcut::programs },
};
}

TEST_F(Shortcut, IsCreatedDirectlyInTheFolderWithTheTargetOnly)
{
    for (const ShortcutFolder& place : SHORTCUT_FOLDERS)
    {
        const std::string& folder = this->*place.folder;
        SCOPED_TRACE(folder);
        // The listing before the call plus the new file: a subfolder or any other change makes the
        // sets differ.
        std::set<std::string> expected = FolderListing(folder);
        expected.insert("Cantavoria.lnk");

        EXPECT_EQ(1, CreateShortcut(place.csidl, "Cantavoria", TARGET));

        // One file more, no subfolder.
        EXPECT_EQ(expected, FolderListing(folder));
        EXPECT_TRUE(FileExists(folder + "\\Cantavoria.lnk"));
        EXPECT_TRUE(HoldsOnlyTheTarget(folder + "\\Cantavoria.lnk", TARGET));
    }
}

TEST_F(Shortcut, ReplacesAnExistingShortcutOrFileOfTheSameName)
{
    // An earlier shortcut to another target on the desktop, and 5000 bytes that are no shortcut in
    // the programs folder; both must give way entirely.
    ASSERT_EQ(1, CreateShortcut(CSIDL_DESKTOP, "Cantavoria", "C:\\Old\\Cantavoria.exe"));
    ASSERT_EQ("C:\\Old\\Cantavoria.exe", ShortcutTarget(desktop + "\\Cantavoria.lnk"));
    ASSERT_TRUE(WriteWholeFile(programs + "\\Cantavoria.lnk", std::string(5000, 'x')));

    for (const ShortcutFolder& place : SHORTCUT_FOLDERS)
    {
        const std::string& folder = this->*place.folder;
        SCOPED_TRACE(folder);
        EXPECT_EQ(1, CreateShortcut(place.csidl, "Cantavoria", TARGET));
        EXPECT_TRUE(HoldsOnlyTheTarget(folder + "\\Cantavoria.lnk", TARGET));
    }
}

TEST_F(Shortcut, FolderThatCannotBeWrittenGivesZero)
{
    // We run as root: permissions stop nothing, so the Linux side puts
    // something in the way that no write gets through.
    struct Obstacle
    {
        const char* what;
        int csidl;
        std::string script;
    };
    const std::string desktopLinux = LinuxPathOf(desktop);
    const std::string programsLinux = LinuxPathOf(programs);
    // Each script builds on what the previous one left: the second removes the file the first
    // wrote, and the third removes the /proc link and makes a real folder whose shortcut name
    // leads to /dev/full, where writes fail.
    const Obstacle obstacles[] =
    {
        { "desktop folder replaced by a file", CSIDL_DESKTOP, "rmdir " + desktopLinux + " && echo x > " + desktopLinux },
        { "desktop folder is /proc", CSIDL_DESKTOP, "rm -f " + desktopLinux + " && ln -s /proc " + desktopLinux },
        { "shortcut file leads to /dev/full", CSIDL_DESKTOP,
          "rm -f " + desktopLinux + " && mkdir " + desktopLinux
              + " && ln -s /dev/full " + desktopLinux + "/Cantavoria.lnk" },
        { "programs folder is missing", CSIDL_PROGRAMS, "rm -rf " + programsLinux },
    };
    for (const Obstacle& obstacle : obstacles)
    {
        SCOPED_TRACE(obstacle.what);
        ASSERT_TRUE(RunLinuxShell(obstacle.script));
        EXPECT_EQ(0, CreateShortcut(obstacle.csidl, "Cantavoria", TARGET));
    }
    // CreateShortcut did not recreate the programs folder the last script removed.
    EXPECT_FALSE(FolderExists(programs));
}

TEST_F(Shortcut, PathThatDoesNotFitTheWideBufferGivesZero)
{
    // The shortcut path is the folder, "\", the name and ".lnk": 259
    // characters at most.
    const size_t longestName = 259 - programs.size() - 1 - 4;
    // Example: a programs path of 60 characters gives 194 here, a shortcut path of 60 + 1 + 194 +
    // 4 = 259; longer makes 260, which with its zero exceeds MAX_PATH.
    const std::string fits(longestName, 'n');
    const std::string longer(longestName + 1, 'm');

    EXPECT_EQ(1, CreateShortcut(CSIDL_PROGRAMS, fits, TARGET));
    EXPECT_EQ(TARGET, ShortcutTarget(programs + "\\" + fits + ".lnk"));

    std::set<std::string> before = FolderListing(programs);
    EXPECT_EQ(0, CreateShortcut(CSIDL_PROGRAMS, longer, TARGET));
    EXPECT_EQ(before, FolderListing(programs));
}

TEST_F(Shortcut, FolderTheShellDoesNotKnowGivesZero)
{
    // A CSIDL value the test takes to be unknown to the shell; the desktop listing shows that
    // nothing was written there instead.
    const int noSuchFolder = 0x00ff;
    std::set<std::string> before = FolderListing(desktop);
    EXPECT_EQ(0, CreateShortcut(noSuchFolder, "Cantavoria", TARGET));
    EXPECT_EQ(before, FolderListing(desktop));
}

// Without the fixture, COM is not initialised and TARGET is not created.
TEST(ShortcutWithoutCom, GivesZeroAndWritesNothing)
{
    std::string desktop = SpecialFolder(CSIDL_DESKTOPDIRECTORY);
    ASSERT_TRUE(FolderExists(desktop));
    CInstallerDlg dialog;
    EXPECT_EQ(0, dialog.CreateShortcut(CSIDL_DESKTOP, "Cantavoria", TARGET));
    EXPECT_FALSE(FileExists(desktop + "\\Cantavoria.lnk"));
}
