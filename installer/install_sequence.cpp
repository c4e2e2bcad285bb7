// What the Install button does: from the program-files folder to the
// success message and the end of the dialog.
#include "installer_dlg.h"

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <string.h>

#include "fatal_error.h"
#include "install_paths.h"
#include "install_reports.h"
#include "language_texts.h"
#include "path_buffers.h"

namespace
{
const char* const SHORTCUT_NAME = "Cantavoria";
const char* const SUCCESS_CAPTION = "SetupCantavoria2600";
}

void CInstallerDlg::OnInstall()
{
    GetProgramDirectory(g_programDirectory);

    // Every path below is formed from the program-files folder; one that
    // would not fit its buffer ends the installation before anything is
    // written.
    if (!InstallPathsFit(g_programDirectory))
        AbnormalProgramTermination(g_languageSpecificText.GetText(TEXT_NO_PRODUCT_DIRECTORY));

    strcat(g_programDirectory, PROGRAM_DIRECTORY_SEPARATOR);
    strcpy(g_productDirectory, g_programDirectory);
    strcat(g_productDirectory, PRODUCT_DIRECTORY_NAME);

    if (!CreateProductDirectory(g_programDirectory))
        AbnormalProgramTermination(g_languageSpecificText.GetText(TEXT_NO_PRODUCT_DIRECTORY));

    // The first file that cannot be written ends the installation; the
    // files written before it stay.
    for (const InstalledFile& installed : g_installedFiles)
    {
        if (!installed.write(g_productDirectory))
            ReportFileNotWritten(g_productDirectory, installed.file->fileName);
    }

    strcpy(g_productExePath, g_productDirectory);
    strcat(g_productExePath, PRODUCT_EXE_NAME);

    if (!CreateShortcut(CSIDL_DESKTOP, SHORTCUT_NAME, g_productExePath))
        ReportShortcutNotCreated(CSIDL_DESKTOP, SHORTCUT_NAME);
    if (!CreateShortcut(CSIDL_PROGRAMS, SHORTCUT_NAME, g_productExePath))
        ReportShortcutNotCreated(CSIDL_PROGRAMS, SHORTCUT_NAME);

    MessageBox(g_languageSpecificText.GetText(TEXT_INSTALLATION_SUCCEEDED), SUCCESS_CAPTION, MB_ICONINFORMATION);

    CoUninitialize();

    // The dialog ends as after Cancel; this tells the two apart.
    m_installationCompleted = 1;
    CDialog::OnCancel();
}
