// A shortcut to the installed program in one of the shell's folders (desktop, Start-menu programs).
#include "installer_dlg.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

#include "shell_folder.h"

namespace
{
const char* const SHORTCUT_EXTENSION = ".lnk";
}

// 1 only when the shortcut file was saved: 0 when the shell gives no folder,
// the link object or its IPersistFile cannot be had, the target is not set,
// the path does not fit the wide buffer or the file is not saved.
int CInstallerDlg::CreateShortcut(int shellFolder, const char* name, const char* target)
{
    char folderPath[MAX_PATH];
    if (!GetShellFolderPath(shellFolder, folderPath))
        return 0;

    CString shortcutPath(name);
    shortcutPath += SHORTCUT_EXTENSION;
    CString folder(folderPath);
    CString fileName(shortcutPath);
    shortcutPath.Format("%s\\%s", (const char*)folder, (const char*)fileName);

    IShellLinkA* shellLink = NULL;
    HRESULT result = CoCreateInstance(CLSID_ShellLink, NULL, CLSCTX_INPROC_SERVER,
                                      IID_IShellLinkA, reinterpret_cast<void**>(&shellLink));
    if (FAILED(result) || shellLink == NULL)
        return 0;

    int saved = 0;
    if (SUCCEEDED(shellLink->SetPath(target)))
    {
        IPersistFile* persistFile = NULL;
        result = shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persistFile));
        if (SUCCEEDED(result) && persistFile != NULL)
        {
            // A path longer than 259 characters is not converted (0).
            WCHAR widePath[MAX_PATH];
            if (MultiByteToWideChar(CP_ACP, 0, shortcutPath, -1, widePath, MAX_PATH) != 0
                && SUCCEEDED(persistFile->Save(widePath, TRUE)))
                saved = 1;
            persistFile->Release();
        }
    }
    shellLink->Release();
    return saved;
}
