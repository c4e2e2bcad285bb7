// How the install sequence ends when a file or a shortcut could not be made.
#include "install_reports.h"

#include <windows.h>
#include <stdio.h>

#include "fatal_error.h"
#include "language_texts.h"
#include "shell_folder.h"

namespace
{
const char* const SHORTCUT_EXTENSION = ".lnk";

// The text of the identifier in the current language with the path in
// place of its "%s".
[[noreturn]] void ReportPath(int textIdentifier, const char* path)
{
    char message[MAXIMALE_LAENGE_LANGUAGESPECIFICTEXT + 1 + 2 * MAX_PATH];
    snprintf(message, sizeof(message), g_languageSpecificText.GetText(textIdentifier), path);
    AbnormalProgramTermination(message);
}
}

void ReportFileNotWritten(const char* productDirectory, const char* fileName)
{
    char path[2 * MAX_PATH];
    snprintf(path, sizeof(path), "%s%s", productDirectory, fileName);
    ReportPath(TEXT_FILE_NOT_WRITTEN, path);
}

void ReportShortcutNotCreated(int shellFolder, const char* name)
{
    char folder[MAX_PATH];
    char path[2 * MAX_PATH];
    if (GetShellFolderPath(shellFolder, folder))
        snprintf(path, sizeof(path), "%s\\%s%s", folder, name, SHORTCUT_EXTENSION);
    else
        snprintf(path, sizeof(path), "%s", name);
    ReportPath(TEXT_SHORTCUT_NOT_CREATED, path);
}
