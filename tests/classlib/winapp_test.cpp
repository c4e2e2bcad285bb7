// The application object and the library's start-up (WinMain).
#include <gtest/gtest.h>

#include <string>

#include "classlib/classlib.h"
#include "test_app.h"
#include "test_dialog.h"

namespace
{

// GetModuleFileNameA returns the number of characters copied, so the string takes only the path
// and none of the rest of the buffer.
std::string ModulePath()
{
    char path[MAX_PATH];
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

class WinAppTest : public ::testing::Test
{
protected:
    // theTestApp is one global shared by every test. Resetting before and after keeps one test's
    // hook, counters and main window out of the next test.
    void SetUp() override { theTestApp.ResetRecords(); }
    void TearDown() override { theTestApp.ResetRecords(); }
};

TEST_F(WinAppTest, StartUpRunsTheDialogInInitInstanceAndEndsWithoutMessageLoop)
{
    INT_PTR dialogResult = 0;
    bool mainWindowClearedOnReturn = false;
    // The hook runs inside WinMain. The dialog on its stack is the main window, and the script's
    // command for button B ends it. Returning FALSE makes start-up skip Run.
    theTestApp.initInstance = [&]() -> BOOL {
        CTestDialog dlg;
        theTestApp.m_pMainWnd = &dlg;
        dlg.script = [](CTestDialog& d) { d.PostMessage(WM_COMMAND, IDC_TEST_BUTTON_B, 0); };
        dialogResult = dlg.DoModal();
        mainWindowClearedOnReturn = theTestApp.m_pMainWnd == nullptr;
        return FALSE;
    };
    // Sets mode 0 first and reads the mode back after WinMain, so the check below sees what
    // start-up set, not what the process already had.
    UINT oldMode = ::SetErrorMode(0);

    int exitCode = WinMain(::GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOWNORMAL);

    UINT mode = ::SetErrorMode(oldMode);
    EXPECT_EQ(IDC_TEST_BUTTON_B, dialogResult);
    EXPECT_TRUE(mainWindowClearedOnReturn);
    EXPECT_EQ(0, theTestApp.runCalls);
    // ExitInstance: the wParam of the last message the modal loop took.
    EXPECT_EQ(IDC_TEST_BUTTON_B, exitCode);
    EXPECT_EQ(static_cast<UINT>(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX),
              mode & (SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX));
}

TEST_F(WinAppTest, DialogThatCannotBeCreatedLeavesNoMainWindowAndTheApplicationsExitCode)
{
    // As the installer does it: the dialog on InitInstance's stack is the
    // main window, and the application sets the exit code from DoModal.
    INT_PTR dialogResult = 0;
    theTestApp.initInstance = [&]() -> BOOL {
        CTestDialog dlg(IDD_MISSING_DIALOG);
        theTestApp.m_pMainWnd = &dlg;
        dialogResult = dlg.DoModal();
        // Exit code 1 when the dialog could not be created, 0 otherwise. With no message loop,
        // WinMain must return this code.
        theTestApp.SetExitCode(dialogResult == -1 ? 1 : 0);
        return FALSE;
    };

    int exitCode = WinMain(::GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOWNORMAL);

    EXPECT_EQ(-1, dialogResult);
    EXPECT_EQ(0, theTestApp.runCalls);
    ASSERT_EQ(1, theTestApp.exitCalls);
    // The dialog object is gone with InitInstance's frame; WinMain's end
    // path reads the main window, so it must find none.
    EXPECT_EQ(nullptr, theTestApp.mainWindowAtExit);
    // No message loop ran: the code is the application's, not a wParam.
    EXPECT_EQ(1, exitCode);
}

TEST_F(WinAppTest, StartUpRunsTheMessageLoopOnlyAfterInitInstanceSucceeded)
{
    theTestApp.initInstance = []() -> BOOL { return TRUE; };
    // Run's -555 comes back from WinMain, so WinMain passes Run's result through once InitInstance
    // returned TRUE.
    EXPECT_EQ(-555, WinMain(::GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOWNORMAL));
    EXPECT_EQ(1, theTestApp.runCalls);
}

TEST_F(WinAppTest, NamesComeFromTheExecutableAndTheIconHasTheSystemSize)
{
    ASSERT_EQ(&theTestApp, AfxGetApp());
    // Sets the names from the executable. For a module named classlib_test.exe, the application
    // name is classlib_test and the help path is the same path with .HLP in place of the
    // extension.
    AfxWinInit(::GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOWNORMAL);

    std::string path = ModulePath();
    size_t slash = path.find_last_of('\\');
    size_t dot = path.find_last_of('.');
    // The extension's dot must come after the last backslash; otherwise the substrings below would
    // cut the folder name.
    ASSERT_TRUE(dot != std::string::npos && dot > slash);
    EXPECT_EQ(path.substr(slash + 1, dot - slash - 1), theTestApp.m_pszAppName);
    EXPECT_EQ("classlib_test", std::string(theTestApp.m_pszAppName));
    EXPECT_EQ(path.substr(0, dot) + ".HLP", theTestApp.m_pszHelpFilePath);

    HICON icon = theTestApp.LoadIcon(IDI_TEST_ICON);
    ASSERT_NE(nullptr, icon);
    ICONINFO info = {};
    ASSERT_TRUE(::GetIconInfo(icon, &info));
    BITMAP bitmap = {};
    ::GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    EXPECT_EQ(::GetSystemMetrics(SM_CXICON), bitmap.bmWidth);
    // GetIconInfo hands over bitmaps that the caller must delete.
    if (info.hbmColor)
        ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
}

TEST_F(WinAppTest, AGivenNameIsKeptAndTheLastObjectIsTheApplication)
{
    {
        // A second CWinApp becomes the current application while it lives. After its destruction
        // none is registered, so theTestApp is registered again for the later tests.
        CWinApp named("Eigener Name");
        EXPECT_EQ(&named, AfxGetApp());
        named.SetCurrentHandles(::GetModuleHandleA(nullptr));
        EXPECT_STREQ("Eigener Name", named.m_pszAppName);
    }
    EXPECT_EQ(nullptr, AfxGetApp());
    ::classlib::RegisterApplication(&theTestApp);
}

} // namespace
