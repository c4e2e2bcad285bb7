// Resource and control identifiers of the installer.
#ifndef CVINSTALLER_RESOURCE_H
#define CVINSTALLER_RESOURCE_H

// The resource identifiers stay below 1000; the controls count upward from 1000, and each number
// appears once.
#define IDD_INSTALLER_DIALOG      102
#define IDR_MAINFRAME             128
#define IDB_PICTURE               129

#define IDC_INSTALL               1000
#define IDC_PICTURE               1001
#define IDC_ACCEPT                1002
#define IDC_DO_NOT_ACCEPT         1003
#define IDC_CANCEL_BUTTON         1004
#define IDC_INTRODUCTION          1005
#define IDC_LICENSE_INSTRUCTION   1006
#define IDC_LICENSE_TEXT          1007

#endif
