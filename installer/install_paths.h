// The names from which the install sequence forms its paths, and the check
// that every path it forms fits a path buffer.
#ifndef CVINSTALLER_INSTALL_PATHS_H
#define CVINSTALLER_INSTALL_PATHS_H

#include "payload_writer.h"

// Appended to the program-files folder.
constexpr char PROGRAM_DIRECTORY_SEPARATOR[] = "\\";
// Appended to the program-files folder and its backslash: the product folder.
constexpr char PRODUCT_DIRECTORY_NAME[] = "Cantavoria\\";
// Appended to the product folder: the installed executable.
constexpr char PRODUCT_EXE_NAME[] = "Cantavoria.exe";
// Appended by the product folder test to the program-files folder and its
// backslash (two backslashes in a row name one separator).
constexpr char PRODUCT_FOLDER_TEST_NAME[] = "\\Cantavoria";

// One embedded file: its writer and its description.
struct InstalledFile
{
    PayloadWriter write;
    const PayloadFile* file;
};

// The eleven files in the order in which they are written.
extern const InstalledFile g_installedFiles[11];

// 1 when every path formed from this program-files folder (without its
// trailing backslash) fits 259 characters and the terminating zero: the
// folder with its backslash, the product folder test, the product folder
// with each embedded file's name and the executable's path. 0 otherwise.
int InstallPathsFit(const char* programDirectory);

#endif
