// Makes sure that the product folder exists in the program-files folder.
#include "installer_dlg.h"

#include <windows.h>
#include <string.h>

#include "folder_exists.h"

namespace
{
// Appended to the program-files folder, which already ends in a backslash;
// Windows reads the two backslashes in a row as one separator.
const char* const PRODUCT_FOLDER_NAME = "\\Cantavoria";
}

int CInstallerDlg::CreateProductDirectory(const char* programDirectory)
{
    char productDirectory[MAX_PATH];

    // The install sequence checks its paths first; a longer one still
    // never reaches past the buffer.
    if (strlen(programDirectory) + strlen(PRODUCT_FOLDER_NAME) >= sizeof(productDirectory))
        return 0;

    strcpy(productDirectory, programDirectory);
    strcat(productDirectory, PRODUCT_FOLDER_NAME);

    if (FolderExists(productDirectory))
        return 1;

    return CreateDirectoryA(productDirectory, NULL) ? 1 : 0;
}
