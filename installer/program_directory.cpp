// Where the product goes: the program-files folder from the registry, else
// the first of the fixed folders on drive C that exists, else a new one.
#include "installer_dlg.h"

#include <windows.h>
#include <string.h>

#include "fatal_error.h"
#include "folder_exists.h"
#include "language_texts.h"

namespace
{
const char* const CURRENT_VERSION_KEY = "Software\\Microsoft\\Windows\\CurrentVersion";
const char* const PROGRAM_FILES_VALUE = "ProgramFilesDir";

// The folder tested and the spelling kept when it exists.
struct FixedFolder
{
    const char* tested;
    const char* stored;
};

const FixedFolder FIXED_FOLDERS[] =
{
    { "C:\\Programme", "c:\\Programme" },
    { "C:\\Program Files", "C:\\Program Files" },
    { "C:\\Programs", "c:\\Programs" },
};

const char* const CREATED_FOLDER = "C:\\Program Files";

// Reads "ProgramFilesDir" into the buffer (MAX_PATH characters). Only a
// string value (REG_SZ, or REG_EXPAND_SZ taken as stored) that is not empty
// and carries its terminating zero within the bytes read is a folder; a
// number, raw bytes or a string cut off without its zero are no value.
int ReadProgramFilesValue(char* programDirectory)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, CURRENT_VERSION_KEY, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;

    DWORD type = REG_NONE;
    DWORD size = MAX_PATH;
    LONG result = RegQueryValueExA(key, PROGRAM_FILES_VALUE, NULL, &type,
                                   reinterpret_cast<BYTE*>(programDirectory), &size);
    RegCloseKey(key);

    if (result != ERROR_SUCCESS)
        return 0;
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return 0;
    if (size > MAX_PATH || memchr(programDirectory, 0, size) == NULL)
        return 0;
    if (programDirectory[0] == 0)
        return 0;
    return 1;
}
}

void CInstallerDlg::GetProgramDirectory(char* programDirectory)
{
    if (ReadProgramFilesValue(programDirectory))
        return;

    for (const FixedFolder& folder : FIXED_FOLDERS)
    {
        if (FolderExists(folder.tested))
        {
            strcpy(programDirectory, folder.stored);
            return;
        }
    }

    if (CreateDirectoryA(CREATED_FOLDER, NULL))
    {
        strcpy(programDirectory, CREATED_FOLDER);
        return;
    }

    AbnormalProgramTermination(g_languageSpecificText.GetText(TEXT_NO_PROGRAM_DIRECTORY));
}
