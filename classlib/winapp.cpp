/*
 * Runs the application object, which hands itself to RegisterApplication on construction and to
 * UnregisterApplication on destruction. It pumps messages through the main window's
 * PreTranslateMessage and takes the exit code from SetExitCode or WM_QUIT. The name and help file
 * path are derived from the module.
 */
#include "classlib/winapp.h"

#include <string.h>

#include "classlib/wnd.h"

CWinApp::CWinApp(const char* appName)
    : m_pMainWnd(nullptr),
      m_hInstance(::GetModuleHandleA(nullptr)),
      m_pszAppName(nullptr),
      m_pszHelpFilePath(nullptr),
      m_msgCur(),
      m_exitCodeSet(false),
      m_exitCode(0),
      m_appNameGiven(appName != nullptr)
{
    if (appName)
    {
        m_appName = appName;
        // m_pszAppName points into m_appName, so the two must change together.
        m_pszAppName = m_appName;
    }
    ::classlib::RegisterApplication(this);
}

CWinApp::~CWinApp()
{
    ::classlib::UnregisterApplication(this);
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    MSG msg;
    for (;;)
    {
        BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1)
            break;
        m_msgCur = msg;
        if (!m_pMainWnd || !m_pMainWnd->PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    // The last message is kept so that ExitInstance can return WM_QUIT's wParam when no exit code
    // was set.
    m_msgCur = msg;
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    if (m_exitCodeSet)
        return m_exitCode;
    return static_cast<int>(m_msgCur.wParam);
}

void CWinApp::SetExitCode(int exitCode)
{
    m_exitCode = exitCode;
    m_exitCodeSet = true;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return ::LoadIconA(m_hInstance, MAKEINTRESOURCEA(id));
}

void CWinApp::SetCurrentHandles(HINSTANCE instance)
{
    m_hInstance = instance;

    char path[MAX_PATH + 8];
    DWORD length = ::GetModuleFileNameA(instance, path, MAX_PATH);
    // A failed or truncated module path becomes empty, which gives an empty name and the help path
    // ".HLP".
    if (length == 0 || length >= MAX_PATH)
        path[0] = '\0';

    const char* fileName = strrchr(path, '\\');
    fileName = fileName ? fileName + 1 : path;
    char* extension = strrchr(path, '.');
    // A dot in a folder name is not an extension: in C:\a.b\setup the dot lies before the file
    // name, so the end of the path is used instead.
    if (!extension || extension < fileName)
        extension = path + strlen(path);

    if (!m_appNameGiven)
    {
        char name[MAX_PATH];
        size_t nameLength = static_cast<size_t>(extension - fileName);
        memcpy(name, fileName, nameLength);
        name[nameLength] = '\0';
        m_appName = name;
        m_pszAppName = m_appName;
    }

    // MAX_PATH + 8 leaves room for the new extension.
    strcpy(extension, ".HLP");
    m_helpFilePath = path;
    m_pszHelpFilePath = m_helpFilePath;
}
