// The process entry of an application built on the library, and the
// module's application object that it runs. (CWinApp's constructor
// registers here, which also brings this entry into every program that
// has an application object.)
#include <windows.h>

#include "classlib/winapp.h"
#include "classlib/wnd.h"

namespace
{
CWinApp* g_application = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_application;
}

namespace classlib
{
void RegisterApplication(CWinApp* app)
{
    g_application = app;
}

void UnregisterApplication(CWinApp* app)
{
    if (g_application == app)
        g_application = nullptr;
}
}

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // No system error box (drive not ready, file not found) interrupts the
    // application's file work; failures come back as results.
    UINT mode = ::SetErrorMode(0);
    ::SetErrorMode(mode | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);

    CWinApp* app = AfxGetApp();
    if (app)
        app->SetCurrentHandles(instance);
    return TRUE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand)
{
    CWinApp* app = AfxGetApp();
    if (!app || !AfxWinInit(instance, previousInstance, commandLine, showCommand) || !app->InitApplication())
        return -1;
    if (!app->InitInstance())
    {
        // No message loop: the application has done its work.
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
            ::DestroyWindow(app->m_pMainWnd->m_hWnd);
        return app->ExitInstance();
    }
    return app->Run();
}
