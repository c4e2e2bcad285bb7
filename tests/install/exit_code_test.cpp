// The exit code that the application sets when its dialog has ended, case by
// case. The behaviour tests see 0, 1 and 2 from outside, and 1 from an
// installer started without a display, whose dialog cannot be created.
#include <gtest/gtest.h>

#include <windows.h>

#include "exit_codes.h"

TEST(ExitCodeAfterDialog, CompletedInstallIs0DialogNotCreatedIs1EndedWithoutInstallingIs2)
{
    struct Case
    {
        const char* what;
        INT_PTR dialogResult;
        int installationCompleted;
        int exitCode;
    };
    const Case cases[] =
    {
        { "installation completed, then the cancel result", IDCANCEL, 1, 0 },
        { "Cancel, Esc or the close box", IDCANCEL, 0, 2 },
        { "Enter on a radio button", IDOK, 0, 2 },
        { "dialog not created", -1, 0, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.exitCode, ExitCodeAfterDialog(c.dialogResult, c.installationCompleted)) << c.what;
}
