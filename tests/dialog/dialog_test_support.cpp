// Expected texts and the start of the installer for the dialog tests.
#include "dialog_test_support.h"

#include "installer/language_texts.h"
#include "installer/resource.h"

namespace dialogtest
{

// Builds the texts from a fresh CLanguageSpecificText whose m_language is set directly, so no
// dialog or toggle is involved. The licence is every text from TEXT_LICENSE_PREAMBLE through
// TEXT_MISCELLANEOUS, the last one included, joined with nothing between them.
DialogTexts ExpectedTexts(unsigned char language)
{
    CLanguageSpecificText texts;
    texts.m_language = language;
    DialogTexts expected;
    expected.introduction = texts.GetText(TEXT_INTRODUCTION);
    expected.instruction = texts.GetText(TEXT_LICENSE_INSTRUCTION);
    expected.install = texts.GetText(TEXT_INSTALL_BUTTON);
    expected.cancel = texts.GetText(TEXT_CANCEL_BUTTON);
    expected.accept = texts.GetText(TEXT_ACCEPT);
    expected.doNotAccept = texts.GetText(TEXT_DO_NOT_ACCEPT);
    for (int id = TEXT_LICENSE_PREAMBLE; id <= TEXT_MISCELLANEOUS; ++id)
        expected.licence += texts.GetText(id);
    return expected;
}

// Reads what each control shows right now, into the same seven fields as ExpectedTexts, so that
// the two structs can be compared field by field.
DialogTexts ShownTexts(HWND dialog)
{
    DialogTexts shown;
    shown.introduction = cvdriver::ControlText(dialog, IDC_INTRODUCTION);
    shown.instruction = cvdriver::ControlText(dialog, IDC_LICENSE_INSTRUCTION);
    shown.install = cvdriver::ControlText(dialog, IDC_INSTALL);
    shown.cancel = cvdriver::ControlText(dialog, IDC_CANCEL_BUTTON);
    shown.accept = cvdriver::ControlText(dialog, IDC_ACCEPT);
    shown.doNotAccept = cvdriver::ControlText(dialog, IDC_DO_NOT_ACCEPT);
    shown.licence = cvdriver::ControlText(dialog, IDC_LICENSE_TEXT);
    return shown;
}

::testing::AssertionResult ShowsLanguage(HWND dialog, unsigned char language)
{
    DialogTexts expected = ExpectedTexts(language);
    DialogTexts shown = ShownTexts(dialog);
    // This name is used only in messages: any language other than LANGUAGE_GERMAN is called
    // English here.
    const char* name = language == LANGUAGE_GERMAN ? "German" : "English";
    // Each Field refers into expected and shown, so the array is valid only while those two locals
    // live. The control label carries the control's id for the failure message.
    struct Field
    {
        const char* control;
        const std::string& expected;
        const std::string& shown;
    } fields[] = {
        { "introduction 1005", expected.introduction, shown.introduction },
        { "instruction 1006", expected.instruction, shown.instruction },
        { "Install 1000", expected.install, shown.install },
        { "Cancel 1004", expected.cancel, shown.cancel },
        { "accept 1002", expected.accept, shown.accept },
        { "do not accept 1003", expected.doNotAccept, shown.doNotAccept },
        { "licence 1007", expected.licence, shown.licence },
    };
    // Stops at the first control that differs, in table order, so a failure names one control. It
    // shows at most the first 80 characters of that control's text, with the full length (for
    // example 4374 for an English licence).
    for (const Field& field : fields)
    {
        if (field.expected != field.shown)
            return ::testing::AssertionFailure() << field.control << " does not show its " << name
                                                 << " text; it shows \"" << field.shown.substr(0, 80) << "\" ("
                                                 << field.shown.size() << " characters)";
    }
    return ::testing::AssertionSuccess() << "all texts " << name;
}

// Sets *dialog to null first, so the caller sees null whenever an ASSERT returns early; the out
// parameter exists because ASSERT_* can only return from a void function. The installer path and
// the locale are checked before starting, so a missing build part fails with its own message
// instead of a timeout. The program is left empty so that Start runs InstallerPath().
void OpenDialog(cvdriver::ChildProcess* installer, const char* locale, HWND* dialog)
{
    *dialog = nullptr;
    ASSERT_FALSE(cvdriver::InstallerPath().empty()) << "the build has no installer";
    ASSERT_TRUE(cvdriver::HasLocale(locale)) << "the build did not compile the locale " << locale;
    cvdriver::LaunchOptions options;
    options.locale = locale;
    ASSERT_TRUE(installer->Start(options)) << cvdriver::LastError();
    *dialog = installer->WaitForDialog();
    ASSERT_NE(nullptr, *dialog) << cvdriver::LastError();
}

}
