// The licence decision: the initial state, the two radio buttons and the
// push buttons' enabled states, and where Tab can go.
#include "dialog_test_support.h"

#include "installer/resource.h"

namespace
{
using cvdriver::Click;
using cvdriver::IsChecked;
using cvdriver::IsControlEnabled;

// accept checked?, do-not-accept checked?, Install enabled?, Cancel enabled?
std::string ConsentState(HWND dialog)
{
    std::string state;
    state += IsChecked(dialog, IDC_ACCEPT) ? "accept:checked " : "accept:unchecked ";
    state += IsChecked(dialog, IDC_DO_NOT_ACCEPT) ? "do-not-accept:checked " : "do-not-accept:unchecked ";
    state += IsControlEnabled(dialog, IDC_INSTALL) ? "install:enabled " : "install:disabled ";
    state += IsControlEnabled(dialog, IDC_CANCEL_BUTTON) ? "cancel:enabled" : "cancel:disabled";
    return state;
}

const char* const kNotAccepted = "accept:unchecked do-not-accept:checked install:disabled cancel:enabled";
const char* const kAccepted = "accept:checked do-not-accept:unchecked install:enabled cancel:enabled";

void ClickAndSettle(HWND dialog, int controlId)
{
    ASSERT_TRUE(Click(dialog, controlId)) << cvdriver::LastError();
    ASSERT_TRUE(cvdriver::Settle(dialog)) << cvdriver::LastError();
}

TEST(DialogConsent, InstallIsEnabledExactlyWhileTheLicenceIsAccepted)
{
    cvdriver::ChildProcess installer;
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(dialogtest::OpenDialog(&installer, dialogtest::kEnglishLocale, &dialog));
    std::set<std::string> before = cvdriver::ListUserTree();

    EXPECT_EQ(kNotAccepted, ConsentState(dialog)) << "on opening";
    // A disabled push button is no click target.
    EXPECT_FALSE(Click(dialog, IDC_INSTALL));

    ASSERT_NO_FATAL_FAILURE(ClickAndSettle(dialog, IDC_ACCEPT));
    EXPECT_EQ(kAccepted, ConsentState(dialog)) << "after a click on accept";
    ASSERT_NO_FATAL_FAILURE(ClickAndSettle(dialog, IDC_ACCEPT));
    EXPECT_EQ(kAccepted, ConsentState(dialog)) << "after a second click on accept";
    ASSERT_NO_FATAL_FAILURE(ClickAndSettle(dialog, IDC_DO_NOT_ACCEPT));
    EXPECT_EQ(kNotAccepted, ConsentState(dialog)) << "after a click on do-not-accept";
    ASSERT_NO_FATAL_FAILURE(ClickAndSettle(dialog, IDC_DO_NOT_ACCEPT));
    EXPECT_EQ(kNotAccepted, ConsentState(dialog)) << "after a second click on do-not-accept";
    ASSERT_NO_FATAL_FAILURE(ClickAndSettle(dialog, IDC_ACCEPT));
    EXPECT_EQ(kAccepted, ConsentState(dialog)) << "after accepting again";

    // Cancel, even with the licence accepted, ends the installer as not
    // installed (exit code 2) and writes nothing.
    ASSERT_TRUE(Click(dialog, IDC_CANCEL_BUTTON)) << cvdriver::LastError();
    DWORD exitCode = 0;
    ASSERT_TRUE(installer.WaitForExit(&exitCode)) << cvdriver::LastError();
    EXPECT_EQ(2u, exitCode);
    EXPECT_EQ(std::vector<std::string>(), cvdriver::NewEntries(before, cvdriver::ListUserTree()));
}

// The template makes Install and Cancel the only tab stops. The platform's
// button control, though, turns the checked radio button into a tab stop
// (BM_SETCHECK sets WS_TABSTOP on a checked radio button and clears it on an
// unchecked one), so Tab may also visit the checked radio button. It never
// reaches the licence box, the unchecked radio button or a disabled Install.
TEST(DialogConsent, TabReachesInstallOnlyWhileEnabledAndNeverTheLicenceBox)
{
    cvdriver::ChildProcess installer;
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(dialogtest::OpenDialog(&installer, dialogtest::kEnglishLocale, &dialog));
    HWND install = GetDlgItem(dialog, IDC_INSTALL);
    HWND cancel = GetDlgItem(dialog, IDC_CANCEL_BUTTON);

    // The push buttons that four Tab presses reach; fails on any other stop
    // but the checked radio button.
    auto pushButtonsReached = [&](int checkedRadio, std::set<HWND>* reached) {
        for (int i = 0; i < 4; ++i)
        {
            ASSERT_TRUE(cvdriver::PressKey(dialog, VK_TAB)) << cvdriver::LastError();
            ASSERT_TRUE(cvdriver::Settle(dialog)) << cvdriver::LastError();
            HWND focus = cvdriver::FocusOfThread(dialog);
            if (focus == GetDlgItem(dialog, checkedRadio))
                continue;
            ASSERT_TRUE(focus == install || focus == cancel)
                << "Tab reached control " << GetDlgCtrlID(focus);
            reached->insert(focus);
        }
    };

    std::set<HWND> notAccepted;
    ASSERT_NO_FATAL_FAILURE(pushButtonsReached(IDC_DO_NOT_ACCEPT, &notAccepted));
    EXPECT_EQ(std::set<HWND>{ cancel }, notAccepted) << "not accepted: only Cancel";

    ASSERT_NO_FATAL_FAILURE(ClickAndSettle(dialog, IDC_ACCEPT));
    std::set<HWND> accepted;
    ASSERT_NO_FATAL_FAILURE(pushButtonsReached(IDC_ACCEPT, &accepted));
    EXPECT_EQ((std::set<HWND>{ install, cancel }), accepted) << "accepted: Install and Cancel";

    ASSERT_NO_FATAL_FAILURE(ClickAndSettle(dialog, IDC_DO_NOT_ACCEPT));
    std::set<HWND> notAcceptedAgain;
    ASSERT_NO_FATAL_FAILURE(pushButtonsReached(IDC_DO_NOT_ACCEPT, &notAcceptedAgain));
    EXPECT_EQ(std::set<HWND>{ cancel }, notAcceptedAgain) << "after Install was disabled again";
    EXPECT_TRUE(installer.IsRunning());
}
}
