// Modal dialogs under the library: creation, placement, the modal loop,
// keys and the close box, command routing and the handlers' arguments.
#include <gtest/gtest.h>

#include <string>

#include "classlib/classlib.h"
#include "test_app.h"
#include "test_dialog.h"

namespace
{

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override { theTestApp.ResetRecords(); }
    void TearDown() override { theTestApp.ResetRecords(); }
};

TEST_F(DialogTest, RunsCentredUntilEndDialogThenDestroysItsWindow)
{
    CTestDialog dlg;
    theTestApp.m_pMainWnd = &dlg;
    HWND window = nullptr;
    bool visible = false;
    RECT rect = {};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    dlg.script = [&](CTestDialog& d) {
        window = d.m_hWnd;
        visible = ::IsWindowVisible(window) != FALSE;
        ::GetWindowRect(window, &rect);
        ::GetMonitorInfoA(::MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
        d.EndDialog(42);
    };

    EXPECT_EQ(42, dlg.DoModal());

    ASSERT_NE(nullptr, window);
    EXPECT_TRUE(visible);
    // The template says 0, 0 and nothing about centring: the library centres.
    const RECT& work = monitor.rcWork;
    EXPECT_NEAR((work.left + work.right) / 2.0, (rect.left + rect.right) / 2.0, 1.0);
    EXPECT_NEAR((work.top + work.bottom) / 2.0, (rect.top + rect.bottom) / 2.0, 1.0);
    EXPECT_GT(rect.left, work.left);

    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(nullptr, theTestApp.m_pMainWnd) << "the main window's object outlives its window";
    // OnInitDialog fills the controls once; nothing reads them back.
    EXPECT_EQ(std::vector<BOOL>{ FALSE }, dlg.exchanges);
    // The exit code of an application is the wParam of the last message taken.
    EXPECT_EQ(ID_TEST_PROBE, theTestApp.ExitInstance());
}

TEST_F(DialogTest, WithoutItsTemplateDoModalFailsWithMinusOne)
{
    CTestDialog dlg(IDD_MISSING_DIALOG);
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

struct KeyCase
{
    const char* name;
    int focusId;        // 0: the key goes to the dialog
    UINT message;
    WPARAM wParam;
    INT_PTR expected;
    BOOL savesData;     // OnOK runs DoDataExchange(TRUE)
};

TEST_F(DialogTest, EscEnterAndTheCloseBoxEndTheDialogAsTheDialogManagerDoes)
{
    const KeyCase cases[] = {
        { "Esc on a push button", IDC_TEST_BUTTON_A, WM_KEYDOWN, VK_ESCAPE, IDCANCEL, FALSE },
        { "Esc in the multi-line edit", IDC_TEST_EDIT, WM_KEYDOWN, VK_ESCAPE, IDCANCEL, FALSE },
        { "Cancel key in the multi-line edit", IDC_TEST_EDIT, WM_KEYDOWN, VK_CANCEL, IDCANCEL, FALSE },
        { "Close box", 0, WM_SYSCOMMAND, SC_CLOSE, IDCANCEL, FALSE },
        { "Enter on a radio button", IDC_TEST_RADIO_1, WM_KEYDOWN, VK_RETURN, IDOK, TRUE },
        { "Enter in the multi-line edit", IDC_TEST_EDIT, WM_KEYDOWN, VK_RETURN, IDOK, TRUE },
        { "Enter on a push button clicks it", IDC_TEST_BUTTON_B, WM_KEYDOWN, VK_RETURN, IDC_TEST_BUTTON_B, FALSE },
    };
    for (const KeyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestDialog dlg;
        theTestApp.m_pMainWnd = &dlg;
        int focusId = 0;
        dlg.script = [&](CTestDialog& d) {
            HWND target = d.m_hWnd;
            if (c.focusId)
            {
                d.FocusControl(c.focusId);
                target = d.Control(c.focusId);
            }
            focusId = ::GetDlgCtrlID(::GetFocus());
            ::PostMessageA(target, c.message, c.wParam, 1);
        };

        EXPECT_EQ(c.expected, dlg.DoModal());
        if (c.focusId)
        {
            EXPECT_EQ(c.focusId, focusId) << "the focus did not move to the control";
        }
        EXPECT_EQ(c.savesData, dlg.exchanges.size() == 2 && dlg.exchanges[1] == TRUE);
        if (c.message == WM_KEYDOWN && c.wParam != VK_RETURN)
        {
            // The dialog ends on the key itself, not on a message that a
            // control posts afterwards.
            EXPECT_EQ(c.wParam, theTestApp.m_msgCur.wParam);
            EXPECT_EQ(WM_KEYDOWN, theTestApp.m_msgCur.message);
        }
    }
}

TEST_F(DialogTest, CommandsThatTheDialogDoesNotHandleGoToTheApplication)
{
    CTestDialog dlg;
    theTestApp.m_pMainWnd = &dlg;
    dlg.script = [&](CTestDialog& d) {
        d.SendMessage(WM_COMMAND, ID_TEST_APP_ONLY, 0);
        EXPECT_EQ(1, theTestApp.appOnlyCommands);

        // In both maps: the dialog's own entry has it.
        d.SendMessage(WM_COMMAND, ID_TEST_SHADOWED, 0);
        EXPECT_EQ(1, d.shadowedCommands);
        EXPECT_EQ(0, theTestApp.shadowedCommands);

        // A control's other notifications are no commands for the application.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(ID_TEST_APP_ONLY, EN_CHANGE), 0);
        EXPECT_EQ(1, theTestApp.appOnlyCommands);

        d.SendMessage(WM_COMMAND, ID_HELP, 0);
        EXPECT_EQ(1, theTestApp.helpCommands);

        // F1 (WM_HELP, here from a control) becomes the Help command.
        HELPINFO help = {};
        help.cbSize = sizeof help;
        help.iContextType = HELPINFO_WINDOW;
        help.iCtrlId = IDC_TEST_BUTTON_A;
        help.hItemHandle = d.Control(IDC_TEST_BUTTON_A);
        d.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        EXPECT_EQ(2, theTestApp.helpCommands);

        EXPECT_EQ(HID_BASE_RESOURCE + IDD_TEST_DIALOG, d.GetHelpContext());
        d.EndDialog(IDCANCEL);
    };

    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(2, theTestApp.helpCommands);
}

TEST_F(DialogTest, HandlersGetTheirArgumentsAndDefaultReachesTheDialogManager)
{
    CTestDialog dlg;
    HICON icon = ::LoadIconA(nullptr, MAKEINTRESOURCEA(32512) /* IDI_APPLICATION */);
    dlg.dragIcon = icon;
    dlg.script = [&](CTestDialog& d) {
        // Coordinates are signed: left of the client area is negative.
        d.SendMessage(WM_MBUTTONDBLCLK, MK_CONTROL | MK_MBUTTON, MAKELPARAM(-3, 7));
        EXPECT_EQ(static_cast<UINT>(MK_CONTROL | MK_MBUTTON), d.doubleClickFlags);
        EXPECT_EQ(-3, d.doubleClickPoint.x);
        EXPECT_EQ(7, d.doubleClickPoint.y);

        EXPECT_EQ(icon, reinterpret_cast<HCURSOR>(d.SendMessage(WM_QUERYDRAGICON)));

        // The handler's call of the default paints and validates the window;
        // otherwise WM_PAINT would come again and again.
        ::InvalidateRect(d.m_hWnd, nullptr, TRUE);
        ::UpdateWindow(d.m_hWnd);
        EXPECT_GE(d.paints, 1);
        EXPECT_FALSE(::GetUpdateRect(d.m_hWnd, nullptr, FALSE));

        // Messages without an entry go to the dialog's own procedure.
        d.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Renamed"));
        char caption[32] = {};
        ::GetWindowTextA(d.m_hWnd, caption, sizeof caption);
        EXPECT_STREQ("Renamed", caption);

        // A click notification from a control reaches ON_BN_CLICKED.
        ::SendMessageA(d.Control(IDC_TEST_BUTTON_A), BM_CLICK, 0, 0);
        EXPECT_EQ(std::vector<UINT>{ IDC_TEST_BUTTON_A }, d.clicks);

        d.EndDialog(3);
    };

    EXPECT_EQ(3, dlg.DoModal());
}

} // namespace
