// Shared helpers of the payload tests: the eleven entries in writer order,
// the build's input files, test folders and files in the Wine prefix.
#ifndef CVINSTALLER_TESTS_PAYLOAD_TEST_SUPPORT_H
#define CVINSTALLER_TESTS_PAYLOAD_TEST_SUPPORT_H

#include <windows.h>

#include <string>
#include <vector>

#include "payload_files.h"
#include "payload_inputs.h"

struct PayloadEntry
{
    const char* label;              // for failure messages
    PayloadWriter writer;
    const PayloadFile* file;
};

// In the order of the writers: program, German help, English help, songs 1 to 8.
// The build's input files come in the same order.
extern const PayloadEntry kPayloadEntries[];
extern const size_t kPayloadEntryCount;

unsigned long long FileTimeValue(const FILETIME& time);

// The bytes of input file `index` (read from the Linux side through Z:).
// What each entry must be, taken from its input, is kPayloadInputFigures.
bool ReadInputFile(size_t index, std::vector<unsigned char>* bytes);

// A new, empty folder C:\cvpayload\<name>\; returned with its backslash.
std::string MakeTestFolder(const std::string& name);

std::string PathOf(const std::string& folder, const PayloadFile* file);

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* bytes);
bool WriteWholeFile(const std::string& path, const std::vector<unsigned char>& bytes);
bool QueryFile(const std::string& path, WIN32_FILE_ATTRIBUTE_DATA* data);
unsigned long long FileSizeOf(const WIN32_FILE_ATTRIBUTE_DATA& data);

// Names in a folder, "." and ".." left out.
std::vector<std::string> ListFolder(const std::string& folder);

// The Linux path of the current Wine run's folder (CV_WINE_RUN).
std::string WineRunFolder();

// Starts /bin/sh -c script as a Linux process. Wine does not let a Windows
// program wait for a Linux process, so callers poll for its effect.
bool StartLinuxShell(const std::string& script);

// Waits up to timeoutMs until `name` shows up in `folder`.
bool WaitForName(const std::string& folder, const std::string& name, DWORD timeoutMs);

#endif
