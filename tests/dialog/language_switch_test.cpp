// A middle-button double-click on the dialog with Ctrl held switches every
// text between German and English; nothing else changes.
#include "dialog_test_support.h"

#include "installer/language_texts.h"
#include "installer/resource.h"

namespace
{
struct DialogState
{
    std::string caption;
    bool accept;
    bool doNotAccept;
    bool installEnabled;
    bool cancelEnabled;

    bool operator==(const DialogState& other) const
    {
        return caption == other.caption && accept == other.accept && doNotAccept == other.doNotAccept &&
               installEnabled == other.installEnabled && cancelEnabled == other.cancelEnabled;
    }
};

void PrintTo(const DialogState& s, std::ostream* out)
{
    *out << "caption \"" << s.caption << "\", accept " << s.accept << ", do-not-accept " << s.doNotAccept
         << ", Install " << (s.installEnabled ? "enabled" : "disabled") << ", Cancel "
         << (s.cancelEnabled ? "enabled" : "disabled");
}

DialogState StateOf(HWND dialog)
{
    return { cvdriver::WindowText(dialog), cvdriver::IsChecked(dialog, IDC_ACCEPT),
             cvdriver::IsChecked(dialog, IDC_DO_NOT_ACCEPT), cvdriver::IsControlEnabled(dialog, IDC_INSTALL),
             cvdriver::IsControlEnabled(dialog, IDC_CANCEL_BUTTON) };
}

// A point of the dialog that no button and no licence box covers: the middle
// of a label (a static without SS_NOTIFY lets mouse clicks through to the
// dialog) or the free strip between the instruction and the licence box.
POINT OnLabel(HWND dialog, int labelId)
{
    return cvdriver::CentreIn(GetDlgItem(dialog, labelId), dialog);
}

POINT BetweenInstructionAndLicence(HWND dialog)
{
    RECT instruction, licence;
    GetWindowRect(GetDlgItem(dialog, IDC_LICENSE_INSTRUCTION), &instruction);
    GetWindowRect(GetDlgItem(dialog, IDC_LICENSE_TEXT), &licence);
    POINT point = { (licence.left + licence.right) / 2, (instruction.bottom + licence.top) / 2 };
    ScreenToClient(dialog, &point);
    return point;
}

void DoubleClick(HWND dialog, POINT point, bool control)
{
    ASSERT_TRUE(cvdriver::MiddleDoubleClick(dialog, point, control)) << cvdriver::LastError();
    ASSERT_TRUE(cvdriver::Settle(dialog)) << cvdriver::LastError();
}

TEST(DialogLanguageSwitch, CtrlMiddleDoubleClickSwitchesAllTextsBothWaysAndNothingElse)
{
    cvdriver::ChildProcess installer;
    HWND dialog = nullptr;
    ASSERT_NO_FATAL_FAILURE(dialogtest::OpenDialog(&installer, dialogtest::kEnglishLocale, &dialog));
    ASSERT_TRUE(dialogtest::ShowsLanguage(dialog, LANGUAGE_ENGLISH));
    const DialogState notAccepted = StateOf(dialog);

    // Without Ctrl: nothing.
    ASSERT_NO_FATAL_FAILURE(DoubleClick(dialog, OnLabel(dialog, IDC_INTRODUCTION), false));
    EXPECT_TRUE(dialogtest::ShowsLanguage(dialog, LANGUAGE_ENGLISH)) << "double-click without Ctrl";

    // With Ctrl, not accepted: German, and Install stays disabled.
    ASSERT_NO_FATAL_FAILURE(DoubleClick(dialog, OnLabel(dialog, IDC_INTRODUCTION), true));
    EXPECT_TRUE(dialogtest::ShowsLanguage(dialog, LANGUAGE_GERMAN)) << "first Ctrl double-click";
    EXPECT_EQ(notAccepted, StateOf(dialog));

    // Accepted, switched back: English, and Install stays enabled.
    ASSERT_TRUE(cvdriver::Click(dialog, IDC_ACCEPT)) << cvdriver::LastError();
    ASSERT_TRUE(cvdriver::Settle(dialog)) << cvdriver::LastError();
    const DialogState accepted = StateOf(dialog);
    ASSERT_TRUE(accepted.installEnabled);
    ASSERT_NO_FATAL_FAILURE(DoubleClick(dialog, BetweenInstructionAndLicence(dialog), true));
    EXPECT_TRUE(dialogtest::ShowsLanguage(dialog, LANGUAGE_ENGLISH)) << "second Ctrl double-click";
    EXPECT_EQ(accepted, StateOf(dialog));

    // Without Ctrl, German is not reached either.
    ASSERT_NO_FATAL_FAILURE(DoubleClick(dialog, BetweenInstructionAndLicence(dialog), false));
    EXPECT_TRUE(dialogtest::ShowsLanguage(dialog, LANGUAGE_ENGLISH)) << "double-click without Ctrl";
    EXPECT_EQ(accepted, StateOf(dialog));
}
}
