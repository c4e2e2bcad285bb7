/*
 * Collects the payload files into one indexed table and gives the payload tests their file
 * helpers. The table's order is shared with kPayloadInputFigures and with the input paths the
 * build passes in, so one index names an entry, its figures and its input file. Inputs are read
 * from the Linux side through Wine's Z: drive. MakeTestFolder makes fresh folders under
 * C:\cvpayload whose paths end in a backslash, the form PathOf, ListFolder and WaitForName expect.
 * StartLinuxShell does not wait, so a test pairs it with WaitForName on a name its script creates.
 */
#include "payload_test_support.h"

#include <stdlib.h>
#include <string.h>

const PayloadEntry kPayloadEntries[] =
{
    { "program", WriteProgramFile, &g_programFile },
    { "German help", WriteGermanHelpFile, &g_germanHelpFile },
    { "English help", WriteEnglishHelpFile, &g_englishHelpFile },
    { "song 1", WriteSampleSong1, &g_sampleSong1File },
    { "song 2", WriteSampleSong2, &g_sampleSong2File },
    { "song 3", WriteSampleSong3, &g_sampleSong3File },
    { "song 4", WriteSampleSong4, &g_sampleSong4File },
    { "song 5", WriteSampleSong5, &g_sampleSong5File },
    { "song 6", WriteSampleSong6, &g_sampleSong6File },
    { "song 7", WriteSampleSong7, &g_sampleSong7File },
    { "song 8", WriteSampleSong8, &g_sampleSong8File },
};
const size_t kPayloadEntryCount = sizeof(kPayloadEntries) / sizeof(kPayloadEntries[0]);
static_assert(sizeof(kPayloadInputFigures) / sizeof(kPayloadInputFigures[0]) ==
                  sizeof(kPayloadEntries) / sizeof(kPayloadEntries[0]),
              "one input for each entry");

// Example: high 1 and low 5 give 4294967301.
unsigned long long FileTimeValue(const FILETIME& time)
{
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

namespace {

// A Linux path (UTF-8) as Wine sees it on drive Z:.
std::wstring WindowsPathOfLinuxPath(const std::string& linuxPath)
{
    std::string path = "Z:" + linuxPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    // Example: "/tmp/in" becomes "Z:\tmp\in", which this first call counts as 10 with its zero;
    // the resize drops that zero. Converting from UTF-8 keeps names outside the ANSI code page,
    // and a failed conversion gives an empty path that the later open rejects.
    int length = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, &wide[0], length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

// Closes the handle it is given; an invalid one gives false, so callers pass CreateFile's result
// straight in.
bool ReadAll(HANDLE file, std::vector<unsigned char>* bytes)
{
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bytes->clear();
    unsigned char buffer[65536];
    DWORD got = 0;
    bool ok = true;
    for (;;)
    {
        if (!ReadFile(file, buffer, sizeof(buffer), &got, nullptr))
        {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        bytes->insert(bytes->end(), buffer, buffer + got);
    }
    CloseHandle(file);
    return ok;
}

}  // namespace

bool ReadInputFile(size_t index, std::vector<unsigned char>* bytes)
{
    // An index past the build's list of input paths gives false.
    static const char* const kPaths[] = { CV_PAYLOAD_INPUTS };
    if (index >= sizeof(kPaths) / sizeof(kPaths[0]))
        return false;
    HANDLE file = CreateFileW(WindowsPathOfLinuxPath(kPaths[index]).c_str(), GENERIC_READ,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    return ReadAll(file, bytes);
}

std::string MakeTestFolder(const std::string& name)
{
    // The parent's result is ignored since it may exist already; the named folder must be new, so
    // a repeated name gives an empty string.
    CreateDirectoryA("C:\\cvpayload", nullptr);
    std::string folder = "C:\\cvpayload\\" + name;
    if (!CreateDirectoryA(folder.c_str(), nullptr))
        return std::string();
    return folder + "\\";
}

std::string PathOf(const std::string& folder, const PayloadFile* file)
{
    return folder + file->fileName;
}

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* bytes)
{
    // FILE_SHARE_WRITE lets the open succeed while another handle is writing the file.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    return ReadAll(file, bytes);
}

bool WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    // For an empty vector WriteFile is skipped; written stays 0, equal to the size, so an empty
    // file results and true is returned.
    BOOL ok = bytes.empty() ||
              WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
    return ok && written == bytes.size();
}

bool QueryFile(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA* data)
{
    return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, data) != 0;
}

unsigned long long FileSizeOf(const WIN32_FILE_ATTRIBUTE_DATA& data)
{
    return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::vector<std::string> ListFolder(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // Names come in the search's order; a missing folder gives none.
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        if (strcmp(found.cFileName, ".") != 0 && strcmp(found.cFileName, "..") != 0)
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

std::string WineRunFolder()
{
    const char* run = getenv("CV_WINE_RUN");
    return run ? run : "";
}

bool StartLinuxShell(const std::string& script)
{
    // The script sits between unescaped double quotes; the call returns as soon as the process
    // exists.
    std::string command = "/bin/sh -c \"" + script + "\"";
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof(startup));
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process;
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool WaitForName(const std::string& folder, const std::string& name, DWORD timeoutMs)
{
    // The folder is listed before the time is checked, so a zero timeout still looks once;
    // unsigned subtraction stays right across GetTickCount wrapping. The match is exact, case
    // included.
    DWORD start = GetTickCount();
    for (;;)
    {
        for (const std::string& found : ListFolder(folder))
            if (found == name)
                return true;
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(10);
    }
}
