// The application object.
#ifndef CVINSTALLER_INSTALLER_APP_H
#define CVINSTALLER_INSTALLER_APP_H

#include "classlib/classlib.h"

// InitInstance runs the dialog and returns FALSE, so WinMain ends without Run.
class CInstallerApp : public CWinApp
{
public:
    CInstallerApp();
    virtual ~CInstallerApp();

    virtual BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};

extern CInstallerApp theApp;

#endif
