// The consent rule: Install is enabled only while the licence is accepted.
#include "installer_dlg.h"

HWND g_hWndDialog = nullptr;

void UpdateButtonStates()
{
    if (IsDlgButtonChecked(g_hWndDialog, IDC_ACCEPT) == BST_CHECKED)
    {
        EnableWindow(GetDlgItem(g_hWndDialog, IDC_INSTALL), TRUE);
        EnableWindow(GetDlgItem(g_hWndDialog, IDC_CANCEL_BUTTON), TRUE);
    }
    if (IsDlgButtonChecked(g_hWndDialog, IDC_DO_NOT_ACCEPT) == BST_CHECKED)
    {
        EnableWindow(GetDlgItem(g_hWndDialog, IDC_INSTALL), FALSE);
        EnableWindow(GetDlgItem(g_hWndDialog, IDC_CANCEL_BUTTON), TRUE);
    }
}
