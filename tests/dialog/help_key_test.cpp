// F1 asks the system's help viewer for the help file named after the
// installer's own executable, which does not exist; the installer stays open.
// Under Wine the viewer (winhlp32) says that it cannot find that file.
#include "dialog_test_support.h"

#include "installer/resource.h"

#include <algorithm>
#include <cctype>

namespace
{
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return (char)tolower(c); });
    return text;
}

// "/a/b/CVInstaller.exe" -> "z:\a\b\cvinstaller.hlp"
std::string ExpectedHelpFile()
{
    std::string path = "z:" + Lower(cvdriver::InstallerPath());
    std::replace(path.begin(), path.end(), '/', '\\');
    return path.substr(0, path.rfind('.')) + ".hlp";
}

TEST(DialogHelpKey, AsksForTheHelpFileOfTheExecutableAndStaysOpen)
{
    cvdriver::ChildProcess installer;
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(dialogtest::OpenDialog(&installer, dialogtest::kEnglishLocale, &dialog));
    const std::set<DWORD> before = cvdriver::RunningProcessIds();

    ASSERT_TRUE(cvdriver::PressHelpKey(dialog)) << cvdriver::LastError();
    cvdriver::ChildProcess viewer;
    ASSERT_TRUE(viewer.Attach("winhlp32.exe", before)) << cvdriver::LastError();
    HWND complaint = viewer.WaitForMessageBox(nullptr);
    ASSERT_NE(nullptr, complaint) << cvdriver::LastError();
    cvdriver::MessageBoxInfo info;
    ASSERT_TRUE(cvdriver::ReadMessageBox(complaint, &info));
    EXPECT_NE(std::string::npos, Lower(info.text).find(ExpectedHelpFile())) << info.text;
    // Not looking for the file: the viewer stays without a file (and ends with
    // this test), the help call returns, and the installer goes on as before.
    ASSERT_TRUE(cvdriver::Click(complaint, GetDlgItem(complaint, IDNO) ? IDNO : IDOK)) << cvdriver::LastError();
    ASSERT_TRUE(cvdriver::Settle(dialog)) << cvdriver::LastError();
    EXPECT_EQ(cvdriver::kInstallerCaption, cvdriver::WindowText(dialog));
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(nullptr, installer.FindMessageBox(dialog)) << "the installer shows no message of its own";
    ASSERT_TRUE(cvdriver::Click(dialog, IDC_CANCEL_BUTTON)) << cvdriver::LastError();
    EXPECT_TRUE(installer.WaitForExit(nullptr)) << cvdriver::LastError();
}
}
