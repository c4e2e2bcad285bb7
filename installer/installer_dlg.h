// The licence dialog: the installer's only window.
#ifndef CVINSTALLER_INSTALLER_DLG_H
#define CVINSTALLER_INSTALLER_DLG_H

#include "classlib/classlib.h"
#include "resource.h"

class CInstallerDlg : public CDialog
{
public:
    explicit CInstallerDlg(CWnd* pParent = nullptr);

    enum { IDD = IDD_INSTALLER_DIALOG };

    // Services of the install sequence; they use none of the dialog's members.
    void GetProgramDirectory(char* programDirectory);
    int CreateProductDirectory(const char* programDirectory);
    int CreateShortcut(int shellFolder, const char* name, const char* target);

    // 1 once the install sequence has run to its end; 0 before.
    int InstallationCompleted() const { return m_installationCompleted; }

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;

    void SetLanguageSpecificTexts();

    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnInstall();
    afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnCancelButton();
    afx_msg void OnAccept();
    afx_msg void OnDoNotAccept();

    HICON m_hIcon;
    int m_installationCompleted;

    DECLARE_MESSAGE_MAP()
};

// The dialog's window handle, recorded when the dialog opens.
extern HWND g_hWndDialog;

// Install is enabled only while the licence is accepted; Cancel always is.
void UpdateButtonStates();

// Where a minimised dialog draws its icon: centred, rounding toward zero.
void IconicIconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight, int* x, int* y);

#endif
