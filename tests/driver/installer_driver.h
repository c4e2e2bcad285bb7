// Drives a Windows program of the test build from inside a test program under
// Wine: starts it with a chosen system language, finds its windows, reads and
// clicks its controls, types into it, handles its message boxes and waits for
// its end. Every wait has a timeout; a failed call leaves the reason in
// LastError(). Nothing here knows GoogleTest.
#ifndef CV_TESTS_INSTALLER_DRIVER_H
#define CV_TESTS_INSTALLER_DRIVER_H

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cvdriver
{

// The caption of the installer's dialog and of its success box.
extern const char* const kInstallerCaption;

// Default timeout of every wait, in milliseconds: long enough for a machine
// that runs many Wine programs at once (waits end as soon as they can).
const DWORD kTimeoutMs = 60000;

// Unix path of the installer that the tests drive (the shipped build when the
// build was given one); empty when there is none.
std::string InstallerPath();

// Folder of the compiled glibc locales (LOCPATH); empty when there is none.
std::string LocaleFolder();

// True when the locale (e.g. "de_DE.UTF-8") was compiled into LocaleFolder().
bool HasLocale(const std::string& locale);

// Why the latest call that reported failure failed.
const std::string& LastError();

struct LaunchOptions
{
    // Unix path ("/...") or Windows path of the program; empty: InstallerPath().
    std::string program;
    // A glibc locale such as "de_DE.UTF-8": the child runs with that system
    // language. Empty: the child gets the test program's own.
    std::string locale;
    // Further command-line arguments, each passed as one argument.
    std::vector<std::string> arguments;
    // "NAME=value" entries added to the child's environment; an entry
    // replaces a variable of the same name.
    std::vector<std::string> environment;
};

// One started program. The destructor ends it (TerminateProcess on this very
// process only) if it still runs, so a test that fails midway leaves nothing.
class ChildProcess
{
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts the program and waits until its process exists. With a locale the
    // program is started through Wine's loader as a Unix process, because
    // only the Unix environment of a process decides its system language;
    // the process is then found in the process list (a new process with the
    // program's file name), so it must live for more than a moment - any
    // program that opens a window does.
    bool Start(const LaunchOptions& options, DWORD timeoutMs = kTimeoutMs);

    // Takes on a process that the program under test started: the first
    // process with the file name exeName (e.g. "winhlp32.exe") whose id is
    // not in known (taken with RunningProcessIds() before). It is then ended
    // like a started one.
    bool Attach(const std::string& exeName, const std::set<DWORD>& known, DWORD timeoutMs = kTimeoutMs);

    DWORD Id() const { return m_id; }
    HANDLE Handle() const { return m_process; }
    bool IsRunning() const;

    // Waits for the end of the process; the exit code goes to *exitCode.
    bool WaitForExit(DWORD* exitCode, DWORD timeoutMs = kTimeoutMs);

    // Ends this process at once and waits for it.
    void Terminate();

    // A visible top-level window of this process with the caption (and, if
    // given, the window class).
    HWND FindWindowWithCaption(const char* caption, const char* windowClass = nullptr) const;
    HWND WaitForWindow(const char* caption, const char* windowClass = nullptr, DWORD timeoutMs = kTimeoutMs);

    // The installer's dialog: caption "SetupCantavoria2600", class #32770.
    HWND WaitForDialog(DWORD timeoutMs = kTimeoutMs);

    // A visible dialog box (class #32770) of this process other than except:
    // a message box.
    HWND FindMessageBox(HWND except) const;
    HWND WaitForMessageBox(HWND except, DWORD timeoutMs = kTimeoutMs);

    // All visible top-level windows of this process.
    std::vector<HWND> TopLevelWindows() const;

private:
    // Attach; with byANewProcess, only to a process that a process not in
    // known started.
    bool AttachTo(const std::string& exeName, const std::set<DWORD>& known, bool byANewProcess, DWORD timeoutMs);

    HANDLE m_process = nullptr;
    DWORD m_id = 0;
};

// The ids of the processes of this Wine prefix that run now.
std::set<DWORD> RunningProcessIds();

// Polls the condition every few milliseconds until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = kTimeoutMs);

// --- Reading windows (works across processes) ------------------------------

// The window's text, converted to code page 1252 whatever the code pages of
// the two processes.
std::string WindowText(HWND window);
std::string ControlText(HWND dialog, int controlId);
std::string ClassName(HWND window);

// BM_GETCHECK == BST_CHECKED.
bool IsChecked(HWND dialog, int controlId);
bool IsControlEnabled(HWND dialog, int controlId);

// The window with the keyboard focus in the GUI thread that owns window, or
// null.
HWND FocusOfThread(HWND window);

// Centre of a window, in the client coordinates of another window.
POINT CentreIn(HWND window, HWND clientOf);

// --- Input, posted so that the program's own message loop receives it -----

// Waits until the GUI thread that owns the dialog has handled every message
// posted to it so far (all input below is posted). It posts a selection
// change to the dialog's first edit control (the licence box; harmless) and
// waits until the control reports it: posted messages are handled in order.
// Fails when the dialog has no edit control with at least two characters, or
// the thread does not get there within the timeout (it ended, or it is busy).
// Note: a handler that opens a message box returns only when the box closes,
// but the box's own message loop handles the posted marker too - after input
// that may open a box, wait for the box (WaitForMessageBox), not for Settle.
bool Settle(HWND dialog, DWORD timeoutMs = kTimeoutMs);

// A mouse click on an enabled, visible control (BM_CLICK for a button; the
// control also takes the focus, as with a real click). Refuses a disabled
// control, which no real click reaches. Works for the buttons of a message
// box too (IDOK, IDYES, IDNO, ...).
bool Click(HWND dialog, int controlId);

// A left click at a point of the window's client area (button down and up).
bool ClickAt(HWND window, POINT client);

// A key press as the message loop receives it from the keyboard: WM_KEYDOWN
// and WM_KEYUP posted to the window that has the focus in target's thread
// (target itself when nothing there has the focus).
bool PressKey(HWND target, UINT virtualKey);

// F1 as the system delivers it: WM_KEYDOWN, then WM_KEYF1 (which the system
// makes from the key press itself, not from a posted key message), then
// WM_KEYUP, to the window that has the focus in target's thread.
bool PressHelpKey(HWND target);

// A middle-button double-click at a point of the window's client area, with
// or without Ctrl held: button down, up, double-click, up.
bool MiddleDoubleClick(HWND window, POINT client, bool control);

// The close box of the title bar (WM_SYSCOMMAND with SC_CLOSE).
bool PressCloseBox(HWND window);

// --- Message boxes ----------------------------------------------------------

struct MessageBoxInfo
{
    std::string caption;
    std::string text;         // the static with identifier 0xFFFF
    HWND owner = nullptr;     // GW_OWNER
    bool topmost = false;     // WS_EX_TOPMOST: system-modal
    bool hasIcon = false;     // a visible icon static with an icon
    HICON icon = nullptr;     // that icon (a handle of the box's process:
                              // compare it with LoadIcon(nullptr, IDI_...)
                              // taken in that process)
    bool hasOkButton = false; // a button IDOK
    int buttons = 0;          // number of push buttons
};

bool ReadMessageBox(HWND box, MessageBoxInfo* info);

// Which of the system's standard icons the box shows: "error", "warning",
// "information", "question" or "application"; "" when none (or no icon).
// The box's icon handle belongs to its own process, so the icon is told by
// its pixels: the box's icon as it appears on the screen against each
// standard icon drawn here at the same size. The box must not be covered.
std::string ShownStandardIcon(HWND box, DWORD timeoutMs = kTimeoutMs);

// Presses the OK button of a message box.
bool PressOk(HWND box);

// --- Files --------------------------------------------------------------------

// Every file and folder below root (a Windows path such as "C:\\"), without
// the folders whose full path is in skip, by lower-case path (folders end in
// a backslash): "dir" for a folder, size and last-write time for a file.
typedef std::map<std::string, std::string> TreeSnapshot;
TreeSnapshot SnapshotTree(const std::string& root, const std::set<std::string>& skip = {});

// The same paths without their stamps.
std::set<std::string> ListTree(const std::string& root, const std::set<std::string>& skip = {});

// The paths added, removed or changed between two snapshots, each with a
// leading "+", "-" or "*".
std::vector<std::string> TreeChanges(const TreeSnapshot& before, const TreeSnapshot& after);

// The entries of after that are not in before.
std::vector<std::string> NewEntries(const std::set<std::string>& before, const std::set<std::string>& after);

// The drive C: tree without Windows' own folder: what an installer could
// write.
std::set<std::string> ListUserTree();
TreeSnapshot SnapshotUserTree();

bool FolderExists(const std::string& path);

}

#endif
