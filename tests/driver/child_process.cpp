// Starting a program of the build, finding its windows, waiting for its end.
#include "installer_driver.h"
#include "driver_internal.h"

#include <tlhelp32.h>

#include <string.h>

#include <algorithm>

namespace cvdriver
{

namespace
{
// Returns the text after the last '/' or '\', or the whole path if it has neither: "/a/b/x.exe"
// gives "x.exe".
std::string BaseName(const std::string& path)
{
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Compares without regard to case; used for executable names from the snapshot and for environment
// variable names.
bool SameTextIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && _stricmp(a.c_str(), b.c_str()) == 0;
}

// A non-empty argument with no space, tab or quote is passed through unchanged. Any other argument
// is wrapped in quotes, with a backslash put before each inner quote: he"y becomes "he\"y". An
// empty argument becomes "", so it still counts as an argument.
std::string Quoted(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string result = "\"";
    for (char c : argument)
    {
        if (c == '"')
            result += '\\';
        result += c;
    }
    return result + "\"";
}

}

// Returns an empty set if the snapshot fails. Callers take this set before starting something, so
// the processes it starts can be told apart as new.
std::set<DWORD> RunningProcessIds()
{
    std::set<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    PROCESSENTRY32 entry;
    // Process32First requires dwSize to be set before the first call.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        ids.insert(entry.th32ProcessID);
    CloseHandle(snapshot);
    return ids;
}

namespace
{
// A process that did not run when known was taken, with the executable name;
// with byANewProcess, one started by another such process.
DWORD FindNewProcess(const std::set<DWORD>& known, const std::string& exeName, bool byANewProcess)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 0;
    // started holds every process missing from known, because these are the possible new parents;
    // named holds those with the wanted executable name. The first match in snapshot order wins. 0
    // means none yet, and AttachTo treats that as "keep looking".
    std::set<DWORD> started;
    std::vector<PROCESSENTRY32> named;
    PROCESSENTRY32 entry;
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    {
        if (known.count(entry.th32ProcessID))
            continue;
        started.insert(entry.th32ProcessID);
        if (SameTextIgnoringCase(entry.szExeFile, exeName))
            named.push_back(entry);
    }
    CloseHandle(snapshot);
    for (const PROCESSENTRY32& candidate : named)
        if (!byANewProcess || started.count(candidate.th32ParentProcessID))
            return candidate.th32ProcessID;
    return 0;
}

// The search starts at index 1, so an entry that begins with '=' (such as "=C:=C:\dir") keeps that
// '=' in its name: "=C:". An entry without '=' is its own name.
std::string VariableName(const std::string& entry)
{
    size_t equals = entry.find('=', 1);
    return equals == std::string::npos ? entry : entry.substr(0, equals);
}

// These are the locale variables dropped for a chosen locale: LANG, LANGUAGE, LOCPATH and anything
// starting with LC_, in any case.
bool IsLanguageVariable(const std::string& name)
{
    return _stricmp(name.c_str(), "LANG") == 0 || _stricmp(name.c_str(), "LANGUAGE") == 0 ||
           _stricmp(name.c_str(), "LOCPATH") == 0 || _strnicmp(name.c_str(), "LC_", 3) == 0;
}

// The test program's environment with the given entries added or replaced
// (and, for a chosen locale, every locale variable replaced).
std::string EnvironmentBlock(const std::vector<std::string>& additions, bool dropLanguage)
{
    // Copies the current environment in its order, leaving out each entry that an addition of the
    // same name (in any case) replaces, then appends the additions. Each entry ends with a NUL and
    // the block ends with one more, the layout CreateProcessA expects; std::string keeps the
    // embedded NULs.
    std::vector<std::string> entries;
    char* strings = GetEnvironmentStringsA();
    for (const char* p = strings; *p; p += strlen(p) + 1)
    {
        std::string entry = p;
        std::string name = VariableName(entry);
        if (dropLanguage && IsLanguageVariable(name))
            continue;
        bool replaced = std::any_of(additions.begin(), additions.end(), [&](const std::string& a) {
            return SameTextIgnoringCase(VariableName(a), name);
        });
        if (!replaced)
            entries.push_back(entry);
    }
    FreeEnvironmentStringsA(strings);
    entries.insert(entries.end(), additions.begin(), additions.end());

    std::string block;
    for (const std::string& entry : entries)
    {
        block += entry;
        block += '\0';
    }
    block += '\0';
    return block;
}

std::string WineLoader()
{
    char loader[MAX_PATH];
    DWORD length = GetEnvironmentVariableA("WINELOADER", loader, sizeof(loader));
    // GetEnvironmentVariableA returns 0 when the variable is unset, and a value not below the
    // buffer size when it does not fit; in both cases the built-in loader path is used.
    if (length > 0 && length < sizeof(loader))
        return loader;
#ifdef CV_WINE_LOADER
    return CV_WINE_LOADER;
#else
    return "/usr/lib/wine/wine64";
#endif
}

// Carries the process id into EnumWindows and the matching windows back out, through its LPARAM.
struct WindowSearch
{
    DWORD processId;
    std::vector<HWND> windows;
};

// Keeps only the visible top-level windows of the process. It returns TRUE, so the enumeration
// goes through every window.
BOOL CALLBACK CollectWindow(HWND window, LPARAM parameter)
{
    WindowSearch* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window))
        search->windows.push_back(window);
    return TRUE;
}
}

// Ends a process that is still running, then closes the handle. For a start through Wine, this
// handle belongs to the attached program, not to the loader.
ChildProcess::~ChildProcess()
{
    if (IsRunning())
        Terminate();
    if (m_process)
        CloseHandle(m_process);
}

// A second Start on the same object fails. Without a locale, the program is started directly, and
// it gets its own environment block only when options.environment has entries; with nullptr it
// inherits this process's environment. With a locale, the program is started through the Wine
// loader and then found with AttachTo.
bool ChildProcess::Start(const LaunchOptions& options, DWORD timeoutMs)
{
    if (m_process)
        return Fail("ChildProcess::Start: already started");
    std::string program = options.program.empty() ? InstallerPath() : options.program;
    if (program.empty())
        return Fail("no program to start (the build has no installer)");

    std::string arguments;
    for (const std::string& argument : options.arguments)
        arguments += " " + Quoted(argument);

    STARTUPINFOA startup;
    ZeroMemory(&startup, sizeof(startup));
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info;
    ZeroMemory(&info, sizeof(info));

    if (options.locale.empty())
    {
        std::string path = WindowsPathOfUnixPath(program);
        std::string commandLine = Quoted(path) + arguments;
        std::string environment = EnvironmentBlock(options.environment, false);
        if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                            options.environment.empty() ? nullptr : &environment[0], nullptr, &startup, &info))
            return Fail(Win32ErrorText(("CreateProcess of " + path).c_str()));
        // Only the process handle is kept, for waiting, the exit code and termination.
        CloseHandle(info.hThread);
        m_process = info.hProcess;
        m_id = info.dwProcessId;
        return true;
    }

    // Wine takes a process's system language from its Unix locale variables,
    // and a Windows program started by a Windows program inherits the Unix
    // environment of its parent; a Unix program, though, gets the environment
    // block as its Unix environment. So the Wine loader is started as a Unix
    // program, and it runs the program as a Windows process of this prefix.
    if (!HasLocale(options.locale))
        return Fail("the locale " + options.locale + " was not compiled into " + LocaleFolder());
    // The caller's own environment entries come after the locale entries in the block.
    std::vector<std::string> additions = {
        "LANG=" + options.locale,
        "LC_ALL=" + options.locale,
        "LOCPATH=" + LocaleFolder(),
    };
    additions.insert(additions.end(), options.environment.begin(), options.environment.end());
    std::string environment = EnvironmentBlock(additions, true);

    std::string unixProgram = program;
    // A "Z:" or "z:" prefix is removed and backslashes become slashes, so "Z:\a\b.exe" becomes the
    // Unix path "/a/b.exe" that the loader takes. The size check leaves a bare "Z:" alone.
    if (unixProgram.size() > 2 && (unixProgram.compare(0, 2, "Z:") == 0 || unixProgram.compare(0, 2, "z:") == 0))
    {
        unixProgram = unixProgram.substr(2);
        std::replace(unixProgram.begin(), unixProgram.end(), '\\', '/');
    }
    std::string loader = WineLoader();
    std::string commandLine = Quoted(loader) + " " + Quoted(unixProgram) + arguments;

    // Taken before CreateProcessA, so that both the loader and the program show up as new.
    std::set<DWORD> known = RunningProcessIds();
    if (!CreateProcessA(WindowsPathOfUnixPath(loader).c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                        &environment[0], nullptr, &startup, &info))
        return Fail(Win32ErrorText(("CreateProcess of the Wine loader " + loader).c_str()));
    // The loader's handles are closed right away; the process that is tracked is the one AttachTo
    // finds by name.
    if (info.hThread)
        CloseHandle(info.hThread);
    if (info.hProcess)
        CloseHandle(info.hProcess);

    // The loader, a 64-bit program, runs a 64-bit program in its own process.
    // For a 32-bit one its process first bears the program's name too, then
    // becomes start.exe and starts the program as its child; on a busy
    // machine a snapshot can catch it before that, so a 32-bit program is the
    // process of that name that a new process started.
    DWORD binaryType = 0;
    // If GetBinaryTypeA fails, the program is treated as 64-bit, and any new process with its name
    // is accepted.
    bool startedByANewProcess = GetBinaryTypeA(WindowsPathOfUnixPath(unixProgram).c_str(), &binaryType) &&
                                binaryType == SCS_32BIT_BINARY;
    return AttachTo(BaseName(unixProgram), known, startedByANewProcess, timeoutMs);
}

// Accepts any new process with that name, whatever started it.
bool ChildProcess::Attach(const std::string& exeName, const std::set<DWORD>& known, DWORD timeoutMs)
{
    return AttachTo(exeName, known, false, timeoutMs);
}

bool ChildProcess::AttachTo(const std::string& exeName, const std::set<DWORD>& known, bool byANewProcess,
                            DWORD timeoutMs)
{
    if (m_process)
        return Fail("ChildProcess::Attach: already has a process");
    DWORD id = 0;
    // The lambda stores each search result in id, so after success id holds the process that was
    // found.
    if (!WaitUntil([&] { return (id = FindNewProcess(known, exeName, byANewProcess)) != 0; }, timeoutMs))
        return Fail("no new process " + exeName + " appeared");
    // The access rights match the later uses: querying the exit code, TerminateProcess, and
    // waiting on the handle.
    m_process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    if (!m_process)
        return Fail(Win32ErrorText(("OpenProcess of " + exeName).c_str()));
    m_id = id;
    return true;
}

bool ChildProcess::IsRunning() const
{
    // A wait with zero timeout that times out means the process has not ended; with no handle the
    // answer is false.
    return m_process && WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
}

// Fails on a timeout or a failed wait; exitCode may be null. A timeoutMs of 0 only checks whether
// the process has already ended.
bool ChildProcess::WaitForExit(DWORD* exitCode, DWORD timeoutMs)
{
    if (!m_process)
        return Fail("WaitForExit: no process");
    if (WaitForSingleObject(m_process, timeoutMs) != WAIT_OBJECT_0)
        return Fail("the process did not end within " + std::to_string(timeoutMs) + " ms");
    DWORD code = 0;
    if (!GetExitCodeProcess(m_process, &code))
        return Fail(Win32ErrorText("GetExitCodeProcess"));
    if (exitCode)
        *exitCode = code;
    return true;
}

// Ends the process with exit code 255 and waits at most 5 seconds. The handle stays open until the
// destructor.
void ChildProcess::Terminate()
{
    if (!m_process)
        return;
    TerminateProcess(m_process, 255);
    WaitForSingleObject(m_process, 5000);
}

std::vector<HWND> ChildProcess::TopLevelWindows() const
{
    WindowSearch search;
    search.processId = m_id;
    // Before any start or attach m_id is 0, and the list stays empty.
    if (m_id)
        EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

// The caption must match exactly; a null windowClass accepts any class.
HWND ChildProcess::FindWindowWithCaption(const char* caption, const char* windowClass) const
{
    for (HWND window : TopLevelWindows())
    {
        if (WindowText(window) != caption)
            continue;
        if (windowClass && ClassName(window) != windowClass)
            continue;
        return window;
    }
    return nullptr;
}

HWND ChildProcess::WaitForWindow(const char* caption, const char* windowClass, DWORD timeoutMs)
{
    HWND found = nullptr;
    bool ended = false;
    // Also stops once the process has ended without the window, so the failure message can tell an
    // ended process apart from a timeout. The return value is null on failure.
    WaitUntil([&] {
        found = FindWindowWithCaption(caption, windowClass);
        ended = !found && !IsRunning();
        return found != nullptr || ended;
    }, timeoutMs);
    if (!found)
        Fail(std::string("no window \"") + caption + "\" of the process " +
             (ended ? "(the process ended)" : "within the timeout"));
    return found;
}

HWND ChildProcess::WaitForDialog(DWORD timeoutMs)
{
    return WaitForWindow(kInstallerCaption, "#32770", timeoutMs);
}

// Returns the first visible top-level window of class "#32770" other than except. Because the
// installer's dialog has that class too, callers pass the dialog as except to find only a message
// box.
HWND ChildProcess::FindMessageBox(HWND except) const
{
    for (HWND window : TopLevelWindows())
        if (window != except && ClassName(window) == "#32770")
            return window;
    return nullptr;
}

HWND ChildProcess::WaitForMessageBox(HWND except, DWORD timeoutMs)
{
    HWND found = nullptr;
    bool ended = false;
    WaitUntil([&] {
        found = FindMessageBox(except);
        ended = !found && !IsRunning();
        return found != nullptr || ended;
    }, timeoutMs);
    if (!found)
        Fail(std::string("no message box of the process ") + (ended ? "(the process ended)" : "within the timeout"));
    return found;
}

}
