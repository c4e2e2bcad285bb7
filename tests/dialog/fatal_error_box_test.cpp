// The fatal-error box as a user meets it: a system-modal error box with the
// English caption and the German internal message, owned by the window that
// had the keyboard focus (no owner while no window has it); OK ends the
// process with the fatal-error exit code 1.
#include "dialog_test_support.h"

namespace
{
struct FatalCase
{
    const char* name;
    std::vector<std::string> arguments;
    const char* text;
    bool focusedWindow;
};

void PrintTo(const FatalCase& c, std::ostream* out)
{
    *out << c.name;
}

class FatalErrorBox : public ::testing::TestWithParam<FatalCase>
{
};

TEST_P(FatalErrorBox, ShowsTheMessageAndEndsWithExitCode1)
{
    const FatalCase& c = GetParam();
    cvdriver::ChildProcess probe;
    cvdriver::LaunchOptions options;
    options.program = CV_FATAL_ERROR_PROBE;
    // An English system: the internal messages are German all the same.
    options.locale = dialogtest::kEnglishLocale;
    options.arguments = c.arguments;
    ASSERT_TRUE(probe.Start(options)) << cvdriver::LastError();

    HWND box = probe.WaitForWindow("Abnormal Program Termination", "#32770");
    DWORD early = 0;
    ASSERT_NE(nullptr, box) << cvdriver::LastError() << "; exit code "
                            << (probe.WaitForExit(&early, 0) ? std::to_string(early) : "-");
    cvdriver::MessageBoxInfo info;
    ASSERT_TRUE(cvdriver::ReadMessageBox(box, &info)) << cvdriver::LastError();
    EXPECT_EQ(c.text, info.text);
    EXPECT_TRUE(info.topmost) << "system-modal";
    EXPECT_EQ(box, GetForegroundWindow()) << "brought to the foreground";
    EXPECT_TRUE(info.hasOkButton);
    EXPECT_EQ(1, info.buttons);

    HWND probeWindow = probe.FindWindowWithCaption("Fatal error probe");
    ASSERT_NE(nullptr, probeWindow);
    EXPECT_EQ(GetPropA(probeWindow, "CvErrorIcon"), info.icon) << "the box shows the system's error icon";
    // The same as the driver tells it from the pixels, as for a box of the
    // installer, whose icon handle no test can compare.
    EXPECT_EQ("error", cvdriver::ShownStandardIcon(box)) << cvdriver::LastError();
    EXPECT_EQ(c.focusedWindow ? probeWindow : nullptr, info.owner) << "owned by the window with the focus";

    ASSERT_TRUE(probe.IsRunning()) << "the process waits for the box";
    ASSERT_TRUE(cvdriver::PressOk(box)) << cvdriver::LastError();
    DWORD exitCode = 0;
    ASSERT_TRUE(probe.WaitForExit(&exitCode)) << cvdriver::LastError();
    EXPECT_EQ(1u, exitCode);
}

const FatalCase kFatalCases[] = {
    { "UnknownText", { "unknown-text" }, "unbekannter textidentifier", true },
    { "UnknownTextWithoutFocus", { "unknown-text", "no-focus" }, "unbekannter textidentifier", false },
    { "NegativeText", { "negative-text" }, "unbekannter textidentifier", true },
    { "UnknownLanguage", { "unknown-language" }, "unbekannte sprache", true },
};

INSTANTIATE_TEST_SUITE_P(Cases, FatalErrorBox, ::testing::ValuesIn(kFatalCases),
                         [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });
}
