/*
 * Defines the shared application object theTestApp. Its map sends ID_HELP, ID_TEST_APP_ONLY and
 * ID_TEST_SHADOWED to counters. InitInstance runs the test's hook, Run returns -555 without a
 * loop, and ResetRecords restores the fields between tests.
 */
#include "test_app.h"

#include "test_resource_ids.h"

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_HELP, OnHelpCommand)
    ON_COMMAND(ID_TEST_APP_ONLY, OnAppOnly)
    ON_COMMAND(ID_TEST_SHADOWED, OnShadowed)
END_MESSAGE_MAP()

CTestApp theTestApp;

CTestApp::CTestApp() : CWinApp(nullptr)
{
}

BOOL CTestApp::InitInstance()
{
    // With no hook set, start-up goes on as if InitInstance had succeeded.
    return initInstance ? initInstance() : TRUE;
}

int CTestApp::Run()
{
    ++runCalls;
    return -555;
}

int CTestApp::ExitInstance()
{
    ++exitCalls;
    mainWindowAtExit = m_pMainWnd;
    return CWinApp::ExitInstance();
}

void CTestApp::ResetRecords()
{
    initInstance = nullptr;
    helpCommands = appOnlyCommands = shadowedCommands = runCalls = exitCalls = 0;
    mainWindowAtExit = nullptr;
    m_pMainWnd = nullptr;
    // Clears an exit code set by SetExitCode, so it cannot reach the next test's WinMain.
    m_exitCodeSet = false;
    m_exitCode = 0;
}

void CTestApp::OnHelpCommand()
{
    ++helpCommands;
}

void CTestApp::OnAppOnly()
{
    ++appOnlyCommands;
}

void CTestApp::OnShadowed()
{
    ++shadowedCommands;
}
