// The application object: one per module, created as a global object.
#ifndef CLASSLIB_WINAPP_H
#define CLASSLIB_WINAPP_H

#include <windows.h>

#include "classlib/cmd_target.h"
#include "classlib/cstring.h"

class CWnd;

class CWinApp : public CCmdTarget
{
public:
    // Makes this object the module's application object (AfxGetApp). With
    // no name the application is named after its executable file.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();

    // Start-up and end, called by the library's WinMain in this order.
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    // The message loop; runs only when InitInstance returned TRUE.
    virtual int Run();
    // The process's exit code: the one given to SetExitCode, else the
    // wParam of the last message taken.
    virtual int ExitInstance();
    // The application's own exit code, for ExitInstance to return.
    void SetExitCode(int exitCode);

    // The icon resource in the system's standard icon size.
    HICON LoadIcon(UINT id) const;

    // Three-dimensional controls are the system's own: nothing to do.
    static BOOL Enable3dControlsStatic() { return TRUE; }

    // The Help command: the main window's help context in the help file.
    afx_msg void OnHelp();
    // Calls the help viewer for the help file; reports a failure in a box.
    void WinHelp(DWORD_PTR data, UINT command);

    // Takes the module's handle and derives the application's name (unless
    // given) and the help file path (the executable's, extension ".HLP").
    void SetCurrentHandles(HINSTANCE instance);

    CWnd* m_pMainWnd;
    HINSTANCE m_hInstance;
    const char* m_pszAppName;
    const char* m_pszHelpFilePath;
    MSG m_msgCur;  // the last message that a message loop took

protected:
    bool m_exitCodeSet;
    int m_exitCode;

private:
    CString m_appName;
    CString m_helpFilePath;
    bool m_appNameGiven;
};

// The module's application object; null before it is constructed.
CWinApp* AfxGetApp();

namespace classlib
{
// Called by CWinApp's constructor and destructor.
void RegisterApplication(CWinApp* app);
void UnregisterApplication(CWinApp* app);
}

// The library's part of the start-up that WinMain does before the
// application's own: error mode, module handle, names.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);

#endif
