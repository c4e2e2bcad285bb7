// Helpers shared by the install tests.
#include "test_support.h"

#include <objbase.h>
#include <algorithm>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <vector>

namespace
{
const char* const CURRENT_VERSION_KEY = "Software\\Microsoft\\Windows\\CurrentVersion";
const char* const PROGRAM_FILES_VALUE = "ProgramFilesDir";
}

namespace
{
// Both registry views, so that a value holds for a 64-bit and a 32-bit
// installer alike (the latter reads the 32-bit view).
const REGSAM REGISTRY_VIEWS[] = { KEY_WOW64_64KEY, KEY_WOW64_32KEY };
}

// Stores exactly size bytes, so a string counted without its zero stays unterminated. The key is
// closed before the check, so a failed ASSERT leaks no handle, though it returns before the second
// view.
void SetProgramFilesValue(DWORD type, const void* data, DWORD size)
{
    for (REGSAM view : REGISTRY_VIEWS)
    {
        HKEY key;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, CURRENT_VERSION_KEY, 0, NULL, 0,
                                                 KEY_SET_VALUE | view, NULL, &key, NULL));
        LONG result = RegSetValueExA(key, PROGRAM_FILES_VALUE, 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
        ASSERT_EQ(ERROR_SUCCESS, result) << "view " << view;
    }
}

void SetProgramFilesString(const std::string& value)
{
    SetProgramFilesValue(REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

// A value already absent counts as deleted, so the call works on a clean prefix and twice in a
// row.
void DeleteProgramFilesValue()
{
    for (REGSAM view : REGISTRY_VIEWS)
    {
        HKEY key;
        LONG opened = RegOpenKeyExA(HKEY_LOCAL_MACHINE, CURRENT_VERSION_KEY, 0, KEY_SET_VALUE | view, &key);
        // A view without the key has no value either.
        if (opened == ERROR_FILE_NOT_FOUND)
            continue;
        ASSERT_EQ(ERROR_SUCCESS, opened) << "view " << view;
        LONG result = RegDeleteValueA(key, PROGRAM_FILES_VALUE);
        RegCloseKey(key);
        ASSERT_TRUE(result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND) << result << ", view " << view;
    }
}

namespace
{
// One argument of a Windows command line, quoted so that Wine hands it to
// the Linux program unchanged.
std::string QuotedArgument(const std::string& argument)
{
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument)
    {
        if (c == '\\')
        {
            ++backslashes;
            continue;
        }
        if (c == '"')
            quoted.append(2 * backslashes + 1, '\\');
        else
            quoted.append(backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}
}

bool RunLinuxShell(const std::string& script)
{
    // Wine starts a Linux program without a handle that tells when it ends;
    // the script leaves its exit status in a marker file instead.
    const char* marker = "C:\\linux-shell-done";
    // A marker left by an earlier call would be read as this script's status.
    DeleteFileA(marker);
    // The subshell makes $? the status of the script's last command; writing a .tmp file and
    // renaming it keeps the marker from appearing half-written. drive_c/linux-shell-done is
    // C:\linux-shell-done.
    std::string command = "/bin/sh -c "
        + QuotedArgument("(\n" + script + "\n)\necho $? > \"$CV_WINE_RUN/prefix/drive_c/linux-shell-done.tmp\""
                         " && mv \"$CV_WINE_RUN/prefix/drive_c/linux-shell-done.tmp\""
                         " \"$CV_WINE_RUN/prefix/drive_c/linux-shell-done\"");
    std::vector<char> line(command.begin(), command.end());
    line.push_back(0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(NULL, line.data(), NULL, NULL, FALSE, 0, NULL, NULL, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Up to 1500 polls 20 ms apart, 30 s of sleeping. echo adds a newline, so success reads "0\n";
    // any other status or a timeout gives false.
    for (int waited = 0; waited < 30000; waited += 20)
    {
        std::string status;
        if (ReadWholeFile(marker, &status))
        {
            DeleteFileA(marker);
            return status == "0\n";
        }
        Sleep(20);
    }
    return false;
}

std::string LinuxPathOf(const std::string& windowsPath)
{
    // "C:\a\b" -> "$CV_WINE_RUN/prefix/drive_c/a/b"
    std::string rest = windowsPath.substr(3);
    // Drops the drive and its backslash whichever drive it was. The quotes keep "Program Files"
    // one word while the shell expands $CV_WINE_RUN: "C:\a b\c" gives
    // "$CV_WINE_RUN/prefix/drive_c/a b/c", quoted.
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return "\"$CV_WINE_RUN/prefix/drive_c/" + rest + "\"";
}

std::string SpecialFolder(int csidl)
{
    char path[MAX_PATH] = "";
    if (FAILED(SHGetFolderPathA(NULL, csidl, NULL, SHGFP_TYPE_CURRENT, path)))
        return std::string();
    return path;
}

bool FolderExists(const std::string& path)
{
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so it is ruled out first;
    // a missing path is then neither folder nor file.
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileExists(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes)
{
    // CREATE_ALWAYS truncates an existing file, so afterwards it holds exactly these bytes; a
    // short write counts as failure.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, NULL);
    CloseHandle(file);
    return ok && written == bytes.size();
}

bool ReadWholeFile(const std::string& path, std::string* bytes)
{
    // *bytes is left untouched when the open fails; otherwise it is cleared and filled 64 KiB at a
    // time until ReadFile reports 0 bytes, the end of the file.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bytes->clear();
    char buffer[65536];
    DWORD read = 0;
    bool ok = true;
    while ((ok = ReadFile(file, buffer, sizeof(buffer), &read, NULL)) && read > 0)
        bytes->append(buffer, read);
    CloseHandle(file);
    return ok;
}

bool ReadShortcut(const std::string& shortcutPath, ShortcutFields* fields)
{
    IShellLinkA* link = NULL;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return false;
    // An empty path loads nothing, so the fields read are a new link object's, the defaults
    // HoldsOnlyTheTarget compares against.
    bool loaded = shortcutPath.empty();
    IPersistFile* file = NULL;
    if (!loaded && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))))
    {
        WCHAR widePath[MAX_PATH];
        // The ANSI path is converted with the active code page; a failed conversion or load leaves
        // loaded false.
        loaded = MultiByteToWideChar(CP_ACP, 0, shortcutPath.c_str(), -1, widePath, MAX_PATH)
            && SUCCEEDED(file->Load(widePath, STGM_READ));
        file->Release();
    }
    if (loaded)
    {
        // INFOTIPSIZE: the largest that a link's text may be.
        char text[INFOTIPSIZE] = "";
        // Read into a local, so *fields changes only when the shortcut loaded; a failing getter
        // leaves its field at the ShortcutFields default.
        ShortcutFields read;
        if (SUCCEEDED(link->GetPath(text, MAX_PATH, NULL, SLGP_RAWPATH)))
            read.path = text;
        // Cleared between getters so that one succeeding without writing cannot hand on the
        // previous field's text.
        text[0] = 0;
        if (SUCCEEDED(link->GetArguments(text, INFOTIPSIZE)))
            read.arguments = text;
        text[0] = 0;
        if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH)))
            read.workingDirectory = text;
        text[0] = 0;
        if (SUCCEEDED(link->GetDescription(text, INFOTIPSIZE)))
            read.description = text;
        text[0] = 0;
        if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &read.iconIndex)))
            read.iconLocation = text;
        link->GetHotkey(&read.hotkey);
        link->GetShowCmd(&read.showCommand);
        *fields = read;
    }
    link->Release();
    return loaded;
}

std::string ShortcutTarget(const std::string& shortcutPath)
{
    ShortcutFields fields;
    return ReadShortcut(shortcutPath, &fields) ? fields.path : std::string();
}

::testing::AssertionResult HoldsOnlyTheTarget(const std::string& shortcutPath, const std::string& target)
{
    // Every field but the path must equal a fresh link object's. Numbers are compared as text so
    // all fields fit one table, and only the first difference is reported.
    ShortcutFields defaults;
    ShortcutFields held;
    if (!ReadShortcut("", &defaults))
        return ::testing::AssertionFailure() << "no link object";
    if (!ReadShortcut(shortcutPath, &held))
        return ::testing::AssertionFailure() << shortcutPath << " cannot be loaded";
    struct Field
    {
        const char* name;
        std::string expected;
        std::string held;
    } fields[] = {
        { "path", target, held.path },
        { "arguments", defaults.arguments, held.arguments },
        { "working directory", defaults.workingDirectory, held.workingDirectory },
        { "description", defaults.description, held.description },
        { "icon location", defaults.iconLocation, held.iconLocation },
        { "icon index", std::to_string(defaults.iconIndex), std::to_string(held.iconIndex) },
        { "hotkey", std::to_string(defaults.hotkey), std::to_string(held.hotkey) },
        { "show command", std::to_string(defaults.showCommand), std::to_string(held.showCommand) },
    };
    for (const Field& field : fields)
    {
        if (field.expected != field.held)
            return ::testing::AssertionFailure() << shortcutPath << ": " << field.name << " is \"" << field.held
                                                 << "\", expected \"" << field.expected << "\"";
    }
    return ::testing::AssertionSuccess();
}

std::set<std::string> FolderListing(const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    // The folder is given without a trailing backslash; one that cannot be searched gives an empty
    // set, and sorting lets listings compare equal whatever the search order.
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            std::string name = found.cFileName;
            if (name != "." && name != "..")
                names.insert(name);
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    return names;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

