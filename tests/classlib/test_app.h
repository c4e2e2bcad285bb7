// The tests' application object: a map of its own and a replaceable
// InitInstance, so that the library's start-up can be run from a test.
#ifndef CLASSLIB_TEST_APP_H
#define CLASSLIB_TEST_APP_H

#include <functional>

#include "classlib/classlib.h"

class CTestApp : public CWinApp
{
public:
    CTestApp();

    virtual BOOL InitInstance() override;
    virtual int Run() override;
    // Records what the library's end path finds, then the library's own.
    virtual int ExitInstance() override;

    void ResetRecords();

    std::function<BOOL()> initInstance;
    int helpCommands = 0;
    int appOnlyCommands = 0;
    int shadowedCommands = 0;
    int runCalls = 0;
    int exitCalls = 0;
    CWnd* mainWindowAtExit = nullptr;

protected:
    afx_msg void OnHelpCommand();
    afx_msg void OnAppOnly();
    afx_msg void OnShadowed();

    DECLARE_MESSAGE_MAP()
};

extern CTestApp theTestApp;

#endif
