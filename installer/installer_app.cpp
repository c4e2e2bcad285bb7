// The application object and the process-wide text object.
#include "installer_app.h"

#include "exit_codes.h"
#include "installer_dlg.h"
#include "language_texts.h"

BEGIN_MESSAGE_MAP(CInstallerApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CInstallerApp::CInstallerApp() : CWinApp(nullptr)
{
}

CInstallerApp::~CInstallerApp()
{
}

BOOL CInstallerApp::InitInstance()
{
    CWinApp::Enable3dControlsStatic();

    CInstallerDlg dlg(nullptr);
    m_pMainWnd = &dlg;
    INT_PTR response = dlg.DoModal();

    // The dialog has done all the work; no message loop follows, and the
    // library's WinMain ends the process with this code.
    SetExitCode(ExitCodeAfterDialog(response, dlg.InstallationCompleted()));
    return FALSE;
}

// The process's two objects, constructed in this order before WinMain runs
// and destroyed in the reverse order when the process ends.
CInstallerApp theApp;
CLanguageSpecificText g_languageSpecificText;
