// The file-system path of one of the shell's folders (desktop, Start-menu programs).
#include "shell_folder.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

int GetShellFolderPath(int shellFolder, char* folderPath)
{
    folderPath[0] = 0;

    LPITEMIDLIST itemList = NULL;
    if (FAILED(SHGetSpecialFolderLocation(NULL, shellFolder, &itemList)) || itemList == NULL)
        return 0;

    int found = SHGetPathFromIDListA(itemList, folderPath) ? 1 : 0;
    if (!found || folderPath[0] == 0)
    {
        found = 0;
        folderPath[0] = 0;
    }

    IMalloc* allocator = NULL;
    if (SUCCEEDED(SHGetMalloc(&allocator)) && allocator != NULL)
    {
        allocator->Free(itemList);
        allocator->Release();
    }
    else
    {
        // Without the shell's allocator the folder is not had; the item list
        // still goes back to the task allocator of COM, which is the shell's.
        CoTaskMemFree(itemList);
        found = 0;
        folderPath[0] = 0;
    }
    return found;
}
