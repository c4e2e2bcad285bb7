// The install sequence end to end: the installer runs under Wine in this
// test's prefix and is driven through its dialog and its message boxes.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "installer_driver.h"
#include "payload_files.h"
#include "payload_inputs.h"
#include "resource.h"
#include "test_support.h"
#include "text_table.h"

namespace
{
const char* const GERMAN = "de_DE.UTF-8";
const char* const ENGLISH = "en_US.UTF-8";
const char* const SUCCESS_CAPTION = "SetupCantavoria2600";
const char* const FATAL_CAPTION = "Abnormal Program Termination";
const DWORD FATAL_EXIT_CODE = 1;

// The program-files folder that the registry names to the installer. These
// tests and the installer under test are built for the same Windows: on
// 64-bit Windows a 32-bit program reads the registry's 32-bit view, which
// names "C:\Program Files (x86)"; a 64-bit one reads "C:\Program Files".
// The sequence adds the rest.
const std::string PRODUCT_FOLDER = sizeof(void*) == 4 ? "C:\\Program Files (x86)\\Cantavoria\\"
                                                      : "C:\\Program Files\\Cantavoria\\";
const std::string PRODUCT_EXE = PRODUCT_FOLDER + "Cantavoria.exe";

// The embedded files in the writers' order, and the build's inputs for them.
const PayloadFile* const INSTALLED_FILES[] =
{
    &g_programFile, &g_germanHelpFile, &g_englishHelpFile,
    &g_sampleSong1File, &g_sampleSong2File, &g_sampleSong3File, &g_sampleSong4File,
    &g_sampleSong5File, &g_sampleSong6File, &g_sampleSong7File, &g_sampleSong8File,
};
const char* const PAYLOAD_INPUTS[] = { CV_PAYLOAD_INPUTS };
static_assert(sizeof(PAYLOAD_INPUTS) / sizeof(PAYLOAD_INPUTS[0]) == 11, "eleven payload inputs");

const char* const* TextsOf(const char* locale)
{
    return strcmp(locale, GERMAN) == 0 ? g_germanTexts : g_englishTexts;
}

const char* OtherLocale(const char* locale)
{
    return strcmp(locale, GERMAN) == 0 ? ENGLISH : GERMAN;
}

std::string TextWithPath(const char* locale, int textIdentifier, const std::string& path)
{
    char text[4096];
    snprintf(text, sizeof(text), TextsOf(locale)[textIdentifier], path.c_str());
    return text;
}

// The bytes of an input file of the build (a UTF-8 Linux path).
bool ReadInput(const char* linuxPath, std::string* bytes)
{
    WCHAR widePath[1024] = L"Z:";
    if (!MultiByteToWideChar(CP_UTF8, 0, linuxPath, -1, widePath + 2, 1000))
        return false;
    std::replace(widePath, widePath + wcslen(widePath), L'/', L'\\');
    HANDLE file = CreateFileW(widePath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bytes->clear();
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, NULL) && read > 0)
        bytes->append(buffer, read);
    CloseHandle(file);
    return true;
}

size_t FirstDifference(const std::string& a, const std::string& b)
{
    size_t length = std::min(a.size(), b.size());
    for (size_t at = 0; at < length; ++at)
        if (a[at] != b[at])
            return at;
    return length;
}

// The one file of the writers' order at index: name, bytes and last-write
// time as the build gave them.
void ExpectInstalledFile(size_t index)
{
    const PayloadFile& entry = *INSTALLED_FILES[index];
    const std::string path = PRODUCT_FOLDER + entry.fileName;
    SCOPED_TRACE(path);

    // The times first: reading the file could touch its last-access time.
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) << GetLastError();
    EXPECT_EQ(entry.fileTime.dwHighDateTime, data.ftLastWriteTime.dwHighDateTime);
    EXPECT_EQ(entry.fileTime.dwLowDateTime, data.ftLastWriteTime.dwLowDateTime);

    std::string expected;
    ASSERT_TRUE(ReadInput(PAYLOAD_INPUTS[index], &expected)) << PAYLOAD_INPUTS[index];
    std::string written;
    ASSERT_TRUE(ReadWholeFile(path, &written));
    EXPECT_EQ(expected.size(), written.size());
    EXPECT_TRUE(expected == written) << "first difference at byte " << FirstDifference(expected, written);
}

void ExpectInstalledFiles(size_t count = 11)
{
    for (size_t index = 0; index < count; ++index)
        ExpectInstalledFile(index);
}

void ExpectNotWritten(size_t firstIndex)
{
    for (size_t index = firstIndex; index < 11; ++index)
        EXPECT_FALSE(FileExists(PRODUCT_FOLDER + INSTALLED_FILES[index]->fileName)) << INSTALLED_FILES[index]->fileName;
}

// A point of the dialog's client area that no control covers.
bool FreeClientPoint(HWND dialog, POINT* point)
{
    RECT client;
    GetClientRect(dialog, &client);
    for (LONG y = 2; y < client.bottom; y += 3)
    {
        for (LONG x = 2; x < client.right; x += 3)
        {
            POINT candidate = { x, y };
            if (ChildWindowFromPointEx(dialog, candidate, CWP_SKIPINVISIBLE) == dialog)
            {
                *point = candidate;
                return true;
            }
        }
    }
    return false;
}

// How a run of the installer ended.
struct Outcome
{
    HWND dialog = nullptr;
    cvdriver::MessageBoxInfo box;
    std::string boxIcon;      // the standard icon that the box shows
    DWORD exitCode = STILL_ACTIVE;
};

// A program that the driver starts through the Wine loader (to give it a
// system language) does not get WINEDLLOVERRIDES, and Wine's menu builder
// would then put a "Cantavoria.desktop" beside each shortcut on the desktop.
// The prefix's own override keeps it from running in every process.
void DisableMenuBuilder()
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\DllOverrides", 0, NULL, 0,
                                             KEY_SET_VALUE, NULL, &key, NULL));
    LONG result = RegSetValueExA(key, "winemenubuilder.exe", 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
    RegCloseKey(key);
    ASSERT_EQ(ERROR_SUCCESS, result);
}

class Installation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(NULL)));
        DisableMenuBuilder();
        if (cvdriver::InstallerPath().empty())
            GTEST_SKIP() << "no installer in this build";
        if (!cvdriver::HasLocale(GERMAN) || !cvdriver::HasLocale(ENGLISH))
            GTEST_SKIP() << "the locales " << GERMAN << " and " << ENGLISH << " are not compiled";
        desktop = SpecialFolder(CSIDL_DESKTOPDIRECTORY);
        programs = SpecialFolder(CSIDL_PROGRAMS);
        ASSERT_TRUE(FolderExists(desktop));
        ASSERT_TRUE(FolderExists(programs));
        desktopShortcut = desktop + "\\Cantavoria.lnk";
        programsShortcut = programs + "\\Cantavoria.lnk";
    }

    void TearDown() override
    {
        CoUninitialize();
    }

    // Starts the installer with the system language of the locale, switches
    // the language first if asked, accepts the licence and presses Install
    // (a click, or Tab to it and Enter). The installation ends with one
    // message box: whileBoxOpen runs while it is shown, then it is confirmed
    // and the process must end.
    void Install(const char* locale, bool switchLanguage, Outcome* outcome,
                 const std::function<void()>& whileBoxOpen = nullptr, bool byKeyboard = false)
    {
        cvdriver::ChildProcess installer;
        cvdriver::LaunchOptions options;
        options.locale = locale;
        ASSERT_TRUE(installer.Start(options)) << cvdriver::LastError();
        HWND dialog = installer.WaitForDialog();
        ASSERT_TRUE(dialog) << cvdriver::LastError();
        outcome->dialog = dialog;

        if (switchLanguage)
        {
            POINT point;
            ASSERT_TRUE(FreeClientPoint(dialog, &point));
            ASSERT_TRUE(cvdriver::MiddleDoubleClick(dialog, point, true)) << cvdriver::LastError();
            const std::string switched = TextsOf(OtherLocale(locale))[TEXT_INSTALL_BUTTON];
            ASSERT_TRUE(cvdriver::WaitUntil([&] { return cvdriver::ControlText(dialog, IDC_INSTALL) == switched; }))
                << "the language did not switch";
        }

        ASSERT_TRUE(cvdriver::Click(dialog, IDC_ACCEPT)) << cvdriver::LastError();
        ASSERT_TRUE(cvdriver::WaitUntil([&] { return cvdriver::IsControlEnabled(dialog, IDC_INSTALL); }));
        if (byKeyboard)
        {
            HWND install = GetDlgItem(dialog, IDC_INSTALL);
            for (int i = 0; i < 3 && cvdriver::FocusOfThread(dialog) != install; ++i)
            {
                ASSERT_TRUE(cvdriver::PressKey(dialog, VK_TAB)) << cvdriver::LastError();
                ASSERT_TRUE(cvdriver::Settle(dialog)) << cvdriver::LastError();
            }
            ASSERT_EQ(install, cvdriver::FocusOfThread(dialog));
            ASSERT_TRUE(cvdriver::PressKey(dialog, VK_RETURN)) << cvdriver::LastError();
        }
        else
        {
            ASSERT_TRUE(cvdriver::Click(dialog, IDC_INSTALL)) << cvdriver::LastError();
        }

        HWND box = installer.WaitForMessageBox(dialog, 120000);
        ASSERT_TRUE(box) << cvdriver::LastError();
        ASSERT_TRUE(cvdriver::ReadMessageBox(box, &outcome->box)) << cvdriver::LastError();
        outcome->boxIcon = cvdriver::ShownStandardIcon(box);
        if (whileBoxOpen)
            whileBoxOpen();
        ASSERT_TRUE(cvdriver::PressOk(box)) << cvdriver::LastError();
        // No second box may follow: the process ends.
        ASSERT_TRUE(installer.WaitForExit(&outcome->exitCode)) << cvdriver::LastError();
    }

    void ExpectShortcuts()
    {
        EXPECT_TRUE(HoldsOnlyTheTarget(desktopShortcut, PRODUCT_EXE));
        EXPECT_TRUE(HoldsOnlyTheTarget(programsShortcut, PRODUCT_EXE));
    }

    // Everything changed since before lies in the product folder or is one
    // of the two shortcuts.
    void ExpectChangesOnlyInTheProductFolderAndShortcuts(const cvdriver::TreeSnapshot& before)
    {
        const std::string productFolder = Lower(PRODUCT_FOLDER);
        for (const std::string& change : cvdriver::TreeChanges(before, cvdriver::SnapshotUserTree()))
        {
            std::string path = change.substr(1);
            bool allowed = path.compare(0, productFolder.size(), productFolder) == 0
                || path == Lower(desktopShortcut) || path == Lower(programsShortcut);
            EXPECT_TRUE(allowed) << change;
        }
    }

    void ExpectNoChanges(const cvdriver::TreeSnapshot& before)
    {
        std::vector<std::string> changes = cvdriver::TreeChanges(before, cvdriver::SnapshotUserTree());
        EXPECT_TRUE(changes.empty()) << ::testing::PrintToString(changes);
    }

    // A complete installation in the language of the locale (switched once
    // if asked): the success box with every file and both shortcuts in
    // place while it is shown, then the end of the process with exit code 0.
    void ExpectCompleteInstallation(const char* locale, bool switchLanguage, bool byKeyboard = false)
    {
        const char* shown = switchLanguage ? OtherLocale(locale) : locale;
        cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();
        Outcome outcome;
        Install(locale, switchLanguage, &outcome, [&] {
            ExpectInstalledFiles();
            ExpectShortcuts();
        }, byKeyboard);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(SUCCESS_CAPTION, outcome.box.caption);
        EXPECT_EQ(TextsOf(shown)[TEXT_INSTALLATION_SUCCEEDED], outcome.box.text);
        EXPECT_EQ(outcome.dialog, outcome.box.owner);
        EXPECT_EQ("information", outcome.boxIcon);
        EXPECT_TRUE(outcome.box.hasOkButton);
        EXPECT_EQ(1, outcome.box.buttons);
        EXPECT_EQ(0u, outcome.exitCode);
        ExpectChangesOnlyInTheProductFolderAndShortcuts(before);
    }

    // A fatal end: the fatal-error box with the text, exit code 1.
    void ExpectFatalEnd(const Outcome& outcome, const std::string& text)
    {
        EXPECT_EQ(FATAL_CAPTION, outcome.box.caption);
        EXPECT_EQ(text, outcome.box.text);
        EXPECT_EQ("error", outcome.boxIcon);
        EXPECT_EQ(FATAL_EXIT_CODE, outcome.exitCode);
    }

    void ExpectNoShortcuts()
    {
        EXPECT_FALSE(FileExists(desktopShortcut));
        EXPECT_FALSE(FileExists(programsShortcut));
    }

    std::string desktop;
    std::string programs;
    std::string desktopShortcut;
    std::string programsShortcut;
};

// A shortcut with another target and every other field set, so that a
// replacement that kept any of them would show.
bool MakeShortcut(const std::string& path, const char* target)
{
    IShellLinkA* link = NULL;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return false;
    bool saved = false;
    IPersistFile* file = NULL;
    if (SUCCEEDED(link->SetPath(target)) && SUCCEEDED(link->SetArguments("--old"))
        && SUCCEEDED(link->SetWorkingDirectory("C:\\Old")) && SUCCEEDED(link->SetDescription("Old"))
        && SUCCEEDED(link->SetIconLocation("C:\\Old\\Old.ico", 3))
        && SUCCEEDED(link->SetHotkey(MAKEWORD('O', HOTKEYF_CONTROL | HOTKEYF_ALT)))
        && SUCCEEDED(link->SetShowCmd(SW_SHOWMINNOACTIVE))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))))
    {
        WCHAR widePath[MAX_PATH];
        saved = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH)
            && SUCCEEDED(file->Save(widePath, TRUE));
        file->Release();
    }
    link->Release();
    return saved;
}

size_t LongestPayloadFileName()
{
    size_t longest = 0;
    for (const PayloadFile* entry : INSTALLED_FILES)
        longest = std::max(longest, strlen(entry->fileName));
    return longest;
}
}

TEST_F(Installation, CompletesInGerman)
{
    ExpectCompleteInstallation(GERMAN, false);
}

TEST_F(Installation, CompletesInEnglishFromTheKeyboard)
{
    ExpectCompleteInstallation(ENGLISH, false, true);
}

TEST_F(Installation, SuccessTextIsInTheSwitchedLanguage)
{
    ExpectCompleteInstallation(GERMAN, true);
}

TEST_F(Installation, ExistingProductFolderAndShortcutsAreReusedAndReplaced)
{
    ASSERT_TRUE(CreateDirectoryA(PRODUCT_FOLDER.c_str(), NULL));
    for (const PayloadFile* entry : INSTALLED_FILES)
    {
        // Longer than any song, so that a file not cut to size shows.
        const std::string path = PRODUCT_FOLDER + entry->fileName;
        ASSERT_TRUE(WriteWholeFile(path, std::string(5000, 'o')));
        ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));
    }
    ASSERT_TRUE(WriteWholeFile(PRODUCT_FOLDER + "My own notes.txt", "mine"));
    ASSERT_TRUE(MakeShortcut(desktopShortcut, "C:\\Old\\Old.exe"));
    ASSERT_TRUE(MakeShortcut(programsShortcut, "C:\\Old\\Old.exe"));
    ASSERT_EQ("C:\\Old\\Old.exe", ShortcutTarget(desktopShortcut));
    ASSERT_FALSE(HoldsOnlyTheTarget(programsShortcut, "C:\\Old\\Old.exe"));

    ExpectCompleteInstallation(GERMAN, false);

    ExpectInstalledFiles();
    ExpectShortcuts();
    std::string notes;
    EXPECT_TRUE(ReadWholeFile(PRODUCT_FOLDER + "My own notes.txt", &notes));
    EXPECT_EQ("mine", notes);
}

TEST_F(Installation, SecondInstallationOverTheFirst)
{
    ExpectCompleteInstallation(ENGLISH, false);
    cvdriver::TreeSnapshot afterFirst = cvdriver::SnapshotUserTree();

    ExpectCompleteInstallation(GERMAN, false);

    ExpectInstalledFiles();
    ExpectShortcuts();
    // The files carry their fixed times again; only the shortcuts are new.
    for (const std::string& change : cvdriver::TreeChanges(afterFirst, cvdriver::SnapshotUserTree()))
    {
        std::string path = change.substr(1);
        EXPECT_TRUE(path == Lower(desktopShortcut) || path == Lower(programsShortcut)) << change;
    }
}

TEST_F(Installation, NoProgramFilesFolderFoundOrCreatedEndsWithoutWriting)
{
    // No value in either registry view, and plain files where the fixed
    // folders would be: none exists, and "C:\Program Files" cannot be made.
    DeleteProgramFilesValue();
    for (const char* folder : { "C:\\Programme", "C:\\Program Files", "C:\\Programs" })
    {
        if (FolderExists(folder))
        {
            const std::string away = std::string(folder) + ".away";
            ASSERT_TRUE(MoveFileA(folder, away.c_str())) << folder << ": " << GetLastError();
        }
        ASSERT_TRUE(WriteWholeFile(folder, "not a folder")) << folder;
    }
    cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();

    for (const char* locale : { GERMAN, ENGLISH })
    {
        SCOPED_TRACE(locale);
        Outcome outcome;
        Install(locale, false, &outcome);
        ASSERT_FALSE(HasFatalFailure());

        ExpectFatalEnd(outcome, TextsOf(locale)[TEXT_NO_PROGRAM_DIRECTORY]);
        ExpectNoChanges(before);
    }
}

TEST_F(Installation, ProgramFilesFolderThatDoesNotExistEndsWithoutWriting)
{
    SetProgramFilesString("C:\\Nowhere\\Programs");
    cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();

    Outcome outcome;
    Install(ENGLISH, false, &outcome);
    ASSERT_FALSE(HasFatalFailure());

    ExpectFatalEnd(outcome, TextsOf(ENGLISH)[TEXT_NO_PRODUCT_DIRECTORY]);
    ExpectNoChanges(before);
}

TEST_F(Installation, FileNamedCantavoriaInTheProgramFilesFolderEndsWithoutWriting)
{
    const std::string productFolder = PRODUCT_FOLDER.substr(0, PRODUCT_FOLDER.size() - 1);
    ASSERT_TRUE(WriteWholeFile(productFolder, "not a folder"));
    cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();

    Outcome outcome;
    Install(GERMAN, false, &outcome);
    ASSERT_FALSE(HasFatalFailure());

    ExpectFatalEnd(outcome, TextsOf(GERMAN)[TEXT_NO_PRODUCT_DIRECTORY]);
    ExpectNoChanges(before);
}

TEST_F(Installation, ProgramFilesFolderTooLongForThePathsEndsWithoutWriting)
{
    // The longest folder that leaves room for every path, and one character
    // more, made to exist so that only the length stops it; then a value
    // that fills the whole 260-byte buffer.
    const size_t fits = 259 - 1 - strlen("Cantavoria\\") - LongestPayloadFileName();
    const std::string parent = "C:\\" + std::string(120, 'p');
    const std::string tooLong = parent + "\\" + std::string(fits + 1 - parent.size() - 1, 'q');
    ASSERT_EQ(fits + 1, tooLong.size());
    ASSERT_TRUE(CreateDirectoryA(parent.c_str(), NULL));
    ASSERT_TRUE(CreateDirectoryA(tooLong.c_str(), NULL));
    const std::string fillsBuffer = "C:\\" + std::string(256, 'r');

    for (const std::string& value : { tooLong, fillsBuffer })
    {
        SCOPED_TRACE(value.size());
        SetProgramFilesString(value);
        cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();

        Outcome outcome;
        Install(ENGLISH, false, &outcome);
        ASSERT_FALSE(HasFatalFailure());

        ExpectFatalEnd(outcome, TextsOf(ENGLISH)[TEXT_NO_PRODUCT_DIRECTORY]);
        ExpectNoChanges(before);
    }
}

namespace
{
// Puts a link to /dev/full in place of the file at index of the writers'
// order: it opens, but every write fails as on a full disk.
void MakeFileUnwritable(size_t index)
{
    ASSERT_TRUE(CreateDirectoryA(PRODUCT_FOLDER.c_str(), NULL));
    ASSERT_TRUE(RunLinuxShell("ln -s /dev/full " + LinuxPathOf(PRODUCT_FOLDER + INSTALLED_FILES[index]->fileName)));
}
}

TEST_F(Installation, FirstFileThatCannotBeWrittenEndsTheInstallation)
{
    MakeFileUnwritable(0);
    cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();

    Outcome outcome;
    Install(GERMAN, false, &outcome);
    ASSERT_FALSE(HasFatalFailure());

    ExpectFatalEnd(outcome, TextWithPath(GERMAN, TEXT_FILE_NOT_WRITTEN, PRODUCT_EXE));
    ExpectNotWritten(1);
    ExpectNoShortcuts();
    ExpectChangesOnlyInTheProductFolderAndShortcuts(before);
}

TEST_F(Installation, FileThatCannotBeWrittenKeepsTheFilesBeforeIt)
{
    // The English help file is the third.
    MakeFileUnwritable(2);
    cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();

    Outcome outcome;
    Install(ENGLISH, false, &outcome);
    ASSERT_FALSE(HasFatalFailure());

    ExpectFatalEnd(outcome, TextWithPath(ENGLISH, TEXT_FILE_NOT_WRITTEN, PRODUCT_FOLDER + g_englishHelpFile.fileName));
    ExpectInstalledFiles(2);
    ExpectNotWritten(3);
    ExpectNoShortcuts();
    ExpectChangesOnlyInTheProductFolderAndShortcuts(before);
}

TEST_F(Installation, DesktopShortcutThatCannotBeCreatedEndsTheInstallation)
{
    // A file in place of the desktop folder.
    ASSERT_TRUE(RunLinuxShell("rmdir " + LinuxPathOf(desktop) + " && echo x > " + LinuxPathOf(desktop)));
    cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();

    Outcome outcome;
    Install(ENGLISH, false, &outcome);
    ASSERT_FALSE(HasFatalFailure());

    ExpectFatalEnd(outcome, TextWithPath(ENGLISH, TEXT_SHORTCUT_NOT_CREATED, desktopShortcut));
    ExpectInstalledFiles();
    EXPECT_FALSE(FileExists(programsShortcut));
    ExpectChangesOnlyInTheProductFolderAndShortcuts(before);
}

TEST_F(Installation, ProgramsShortcutThatCannotBeCreatedEndsTheInstallation)
{
    ASSERT_TRUE(RunLinuxShell("ln -s /dev/full " + LinuxPathOf(programsShortcut)));
    cvdriver::TreeSnapshot before = cvdriver::SnapshotUserTree();

    Outcome outcome;
    Install(GERMAN, false, &outcome);
    ASSERT_FALSE(HasFatalFailure());

    ExpectFatalEnd(outcome, TextWithPath(GERMAN, TEXT_SHORTCUT_NOT_CREATED, programsShortcut));
    ExpectInstalledFiles();
    EXPECT_EQ(PRODUCT_EXE, ShortcutTarget(desktopShortcut));
    ExpectChangesOnlyInTheProductFolderAndShortcuts(before);
}
