// Every way out of the dialog but Install ends the installer with exit code 2
// and writes nothing: Esc (on a button or in the licence box), the close box,
// Enter on a radio button - even with the licence accepted - Enter on Cancel
// and a click on it.
#include "dialog_test_support.h"

#include "installer/resource.h"

namespace
{
// Brings the dialog to the state of the case and checks that it got there;
// then the key or click that ends it.
struct WayOut
{
    const char* name;
    void (*prepare)(HWND dialog);
    void (*leave)(HWND dialog);
};

void Settle(HWND dialog)
{
    ASSERT_TRUE(cvdriver::Settle(dialog)) << cvdriver::LastError();
}

void Press(HWND dialog, UINT key)
{
    ASSERT_TRUE(cvdriver::PressKey(dialog, key)) << cvdriver::LastError();
}

void FocusOnAButton(HWND dialog)
{
    ASSERT_EQ("Button", cvdriver::ClassName(cvdriver::FocusOfThread(dialog)));
}

void ClickIntoLicence(HWND dialog)
{
    HWND licence = GetDlgItem(dialog, IDC_LICENSE_TEXT);
    ASSERT_TRUE(cvdriver::ClickAt(licence, cvdriver::CentreIn(licence, licence))) << cvdriver::LastError();
    ASSERT_NO_FATAL_FAILURE(Settle(dialog));
    ASSERT_EQ(licence, cvdriver::FocusOfThread(dialog)) << "the licence box should have the focus";
}

void ClickRadio(HWND dialog, int radio)
{
    ASSERT_TRUE(cvdriver::Click(dialog, radio)) << cvdriver::LastError();
    ASSERT_NO_FATAL_FAILURE(Settle(dialog));
    ASSERT_EQ(GetDlgItem(dialog, radio), cvdriver::FocusOfThread(dialog));
    ASSERT_EQ(radio == IDC_ACCEPT, cvdriver::IsControlEnabled(dialog, IDC_INSTALL));
}

void FocusOnCancel(HWND dialog)
{
    HWND cancel = GetDlgItem(dialog, IDC_CANCEL_BUTTON);
    for (int i = 0; i < 3 && cvdriver::FocusOfThread(dialog) != cancel; ++i)
    {
        ASSERT_NO_FATAL_FAILURE(Press(dialog, VK_TAB));
        ASSERT_NO_FATAL_FAILURE(Settle(dialog));
    }
    ASSERT_EQ(cancel, cvdriver::FocusOfThread(dialog));
}

const WayOut kWaysOut[] = {
    { "ClickOnCancel", [](HWND) {},
      [](HWND d) { ASSERT_TRUE(cvdriver::Click(d, IDC_CANCEL_BUTTON)) << cvdriver::LastError(); } },
    { "EscOnAButton", FocusOnAButton, [](HWND d) { Press(d, VK_ESCAPE); } },
    { "EscInTheLicenceBox", ClickIntoLicence, [](HWND d) { Press(d, VK_ESCAPE); } },
    { "CloseBox", [](HWND) {}, [](HWND d) { ASSERT_TRUE(cvdriver::PressCloseBox(d)) << cvdriver::LastError(); } },
    { "EnterOnDoNotAccept", [](HWND d) { ClickRadio(d, IDC_DO_NOT_ACCEPT); }, [](HWND d) { Press(d, VK_RETURN); } },
    { "EnterOnAcceptWithTheLicenceAccepted", [](HWND d) { ClickRadio(d, IDC_ACCEPT); },
      [](HWND d) { Press(d, VK_RETURN); } },
    { "EnterOnCancel", FocusOnCancel, [](HWND d) { Press(d, VK_RETURN); } },
};

void PrintTo(const WayOut& way, std::ostream* out)
{
    *out << way.name;
}

class DialogWayOut : public ::testing::TestWithParam<WayOut>
{
};

TEST_P(DialogWayOut, EndsTheInstallerWithExitCode2AndWritesNothing)
{
    cvdriver::ChildProcess installer;
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(dialogtest::OpenDialog(&installer, dialogtest::kEnglishLocale, &dialog));
    const std::set<std::string> before = cvdriver::ListUserTree();

    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(dialog));
    ASSERT_TRUE(installer.IsRunning());
    ASSERT_NO_FATAL_FAILURE(GetParam().leave(dialog));

    DWORD exitCode = 0;
    ASSERT_TRUE(installer.WaitForExit(&exitCode)) << cvdriver::LastError();
    // The code that installers give for a cancel before anything was installed.
    EXPECT_EQ(2u, exitCode);
    EXPECT_EQ(std::vector<std::string>(), cvdriver::NewEntries(before, cvdriver::ListUserTree()));
}

INSTANTIATE_TEST_SUITE_P(WaysOut, DialogWayOut, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });
}
