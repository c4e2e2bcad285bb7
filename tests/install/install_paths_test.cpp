// The length check of the paths that the install sequence forms from the
// program-files folder.
#include <gtest/gtest.h>

#include <windows.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "install_paths.h"
#include "installer_dlg.h"
#include "test_support.h"

TEST(InstallPaths, LongestFittingFolderTakesEveryFileOneCharacterMoreIsRefused)
{
    size_t longestName = 0;
    for (const InstalledFile& installed : g_installedFiles)
        longestName = std::max(longestName, strlen(installed.file->fileName));

    // The folder, "\", "Cantavoria\" and the longest name: 259 characters.
    const size_t length = 259 - longestName - 1 - 11;
    const std::string folder = "C:\\" + std::string(length - 3, 'p');
    ASSERT_EQ(length, folder.size());

    EXPECT_EQ(1, InstallPathsFit(folder.c_str()));
    EXPECT_EQ(0, InstallPathsFit((folder + "q").c_str()));
    EXPECT_EQ(0, InstallPathsFit(("C:\\" + std::string(256, 'p')).c_str()));

    // What the check lets through really is written, file by file.
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), NULL));
    CInstallerDlg dialog;
    const std::string programDirectory = folder + "\\";
    ASSERT_EQ(1, dialog.CreateProductDirectory(programDirectory.c_str()));
    const std::string productDirectory = programDirectory + "Cantavoria\\";
    for (const InstalledFile& installed : g_installedFiles)
    {
        SCOPED_TRACE(installed.file->fileName);
        EXPECT_EQ(1, installed.write(productDirectory.c_str()));
        EXPECT_TRUE(FileExists(productDirectory + installed.file->fileName));
    }
}
