// The Help command of the application object.
#include "classlib/winapp.h"

#include "classlib/library_texts.h"
#include "classlib/wnd.h"

// The main window's help context picks the topic: a nonzero context opens that topic, and no main
// window or a context of 0 opens the help finder instead.
void CWinApp::OnHelp()
{
    DWORD context = m_pMainWnd ? m_pMainWnd->GetHelpContext() : 0;
    if (context != 0)
        WinHelp(context, HELP_CONTEXT);
    else
        WinHelp(0, HELP_FINDER);
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command)
{
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    // The failure box is owned by the main window, when there is one, and titled with the
    // application name.
    if (!::WinHelpA(owner, m_pszHelpFilePath, command, data))
        ::MessageBoxA(owner, CLASSLIB_TEXT_HELP_FAILED, m_pszAppName, MB_OK | MB_ICONEXCLAMATION);
}
