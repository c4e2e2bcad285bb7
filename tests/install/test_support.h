// Helpers shared by the install tests: the registry value of the
// program-files folder, the Linux side of the Wine prefix, shortcuts.
#ifndef CVINSTALLER_TESTS_INSTALL_TEST_SUPPORT_H
#define CVINSTALLER_TESTS_INSTALL_TEST_SUPPORT_H

#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// "ProgramFilesDir" under HKLM "Software\Microsoft\Windows\CurrentVersion",
// set or deleted in the registry's 64-bit and 32-bit views alike.
void SetProgramFilesValue(DWORD type, const void* data, DWORD size);
void SetProgramFilesString(const std::string& value);
void DeleteProgramFilesValue();

// Runs a /bin/sh script on the Linux side and waits until it has finished.
// $CV_WINE_RUN is the run folder, the prefix is $CV_WINE_RUN/prefix.
// Returns true when it finished in time with exit status 0.
bool RunLinuxShell(const std::string& script);

// The Linux path of a Windows path on drive C of this run's prefix.
std::string LinuxPathOf(const std::string& windowsPath);

// The folder of a CSIDL value as the shell gives it; empty if none.
std::string SpecialFolder(int csidl);

bool FolderExists(const std::string& path);
bool FileExists(const std::string& path);
// Creates a file with the given bytes; true on success.
bool WriteWholeFile(const std::string& path, const std::string& bytes);
bool ReadWholeFile(const std::string& path, std::string* bytes);

// What a shortcut file holds, read back through the shell's link object.
struct ShortcutFields
{
    std::string path;              // the raw target path
    std::string arguments;
    std::string workingDirectory;
    std::string description;
    std::string iconLocation;
    int iconIndex = 0;
    WORD hotkey = 0;
    int showCommand = 0;
};

// Loads the shortcut file into a link object and reads every field; with an
// empty path, reads a new link object's defaults. False when there is no
// link object or the file cannot be loaded. COM must be initialised.
bool ReadShortcut(const std::string& shortcutPath, ShortcutFields* fields);

// The target path stored in a shortcut file; empty when it cannot be loaded.
std::string ShortcutTarget(const std::string& shortcutPath);

// The shortcut holds the target path and nothing else: its arguments,
// working directory, description, icon, hotkey and show command are those
// of a new link object.
::testing::AssertionResult HoldsOnlyTheTarget(const std::string& shortcutPath, const std::string& target);

// The names in a folder, without "." and "..".
std::set<std::string> FolderListing(const std::string& folder);

std::string Lower(std::string text);

#endif
