// The licence dialog: its texts, the consent rule and its small handlers.
// The install sequence (OnInstall and its services) lives in files of its own.
#include "installer_dlg.h"

#include <objbase.h>
#include <string.h>

#include "installer_app.h"
#include "language_texts.h"

namespace
{
// The composed licence: nine texts of at most 1,023 characters fit.
const size_t kLicenseTextSize = 16384;

// The six controls that show a text of their own, in the order they get it.
struct ControlText
{
    int controlId;
    int textId;
};

const ControlText kControlTexts[] =
{
    { IDC_INTRODUCTION, TEXT_INTRODUCTION },
    { IDC_LICENSE_INSTRUCTION, TEXT_LICENSE_INSTRUCTION },
    { IDC_ACCEPT, TEXT_ACCEPT },
    { IDC_DO_NOT_ACCEPT, TEXT_DO_NOT_ACCEPT },
    { IDC_INSTALL, TEXT_INSTALL_BUTTON },
    { IDC_CANCEL_BUTTON, TEXT_CANCEL_BUTTON },
};

void AppendText(char* buffer, size_t size, const char* text)
{
    size_t used = strlen(buffer);
    if (used + 1 < size)
        strncat(buffer, text, size - used - 1);
}
}

BEGIN_MESSAGE_MAP(CInstallerDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_BN_CLICKED(IDC_INSTALL, OnInstall)
    ON_WM_MBUTTONDBLCLK()
    ON_BN_CLICKED(IDC_CANCEL_BUTTON, OnCancelButton)
    ON_BN_CLICKED(IDC_ACCEPT, OnAccept)
    ON_BN_CLICKED(IDC_DO_NOT_ACCEPT, OnDoNotAccept)
END_MESSAGE_MAP()

CInstallerDlg::CInstallerDlg(CWnd* pParent)
    : CDialog(CInstallerDlg::IDD, pParent), m_installationCompleted(0)
{
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
}

void CInstallerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CInstallerDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    CoInitialize(nullptr);

    g_hWndDialog = GetSafeHwnd();

    SetLanguageSpecificTexts();

    CheckRadioButton(IDC_ACCEPT, IDC_DO_NOT_ACCEPT, IDC_DO_NOT_ACCEPT);
    UpdateButtonStates();

    // The dialog manager gives the focus to the first enabled tab stop.
    return TRUE;
}

void CInstallerDlg::SetLanguageSpecificTexts()
{
    // GetText returns one buffer that the next call overwrites: each text
    // is sent before the next is fetched.
    for (const ControlText& control : kControlTexts)
        SendDlgItemMessage(control.controlId, WM_SETTEXT, 0,
                           reinterpret_cast<LPARAM>(g_languageSpecificText.GetText(control.textId)));

    // The licence: the preamble and the sections in the order of their
    // identifiers; each part ends with an empty line.
    char licenseText[kLicenseTextSize];
    memset(licenseText, 0, sizeof licenseText);
    for (int textId = TEXT_LICENSE_PREAMBLE; textId <= TEXT_MISCELLANEOUS; ++textId)
        AppendText(licenseText, sizeof licenseText, g_languageSpecificText.GetText(textId));
    SendDlgItemMessage(IDC_LICENSE_TEXT, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(licenseText));
}

void CInstallerDlg::OnAccept()
{
    UpdateButtonStates();
}

void CInstallerDlg::OnDoNotAccept()
{
    UpdateButtonStates();
}

void CInstallerDlg::OnMButtonDblClk(UINT nFlags, CPoint point)
{
    // Ctrl + middle double-click switches between German and English.
    if (nFlags & MK_CONTROL)
    {
        g_languageSpecificText.ToggleLanguage();
        SetLanguageSpecificTexts();
    }
    CDialog::OnMButtonDblClk(nFlags, point);
}

void CInstallerDlg::OnPaint()
{
    if (IsIconic())
    {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        int cxIcon = GetSystemMetrics(SM_CXICON);
        int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        int x = 0;
        int y = 0;
        IconicIconPosition(rect.Width(), rect.Height(), cxIcon, cyIcon, &x, &y);

        dc.DrawIcon(x, y, m_hIcon);
    }
    else
    {
        CDialog::OnPaint();
    }
}

HCURSOR CInstallerDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CInstallerDlg::OnCancelButton()
{
    CoUninitialize();
    CDialog::OnCancel();
}
