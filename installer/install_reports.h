// How the install sequence ends when a file or a shortcut could not be made.
#ifndef CVINSTALLER_INSTALL_REPORTS_H
#define CVINSTALLER_INSTALL_REPORTS_H

// Ends the process through the fatal-error routine with the text of
// TEXT_FILE_NOT_WRITTEN, naming the file's full path.
[[noreturn]] void ReportFileNotWritten(const char* productDirectory, const char* fileName);

// Ends the process through the fatal-error routine with the text of
// TEXT_SHORTCUT_NOT_CREATED, naming the shortcut's path (the shell folder,
// a backslash, the name and ".lnk"), or only the name when the shell does
// not give the folder.
[[noreturn]] void ReportShortcutNotCreated(int shellFolder, const char* name);

#endif
