#include "classlib/dialog.h"

#include <string.h>

#include "classlib/command_ids.h"
#include "classlib/winapp.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_templateId(templateId), m_parent(parent), m_modalRunning(false), m_modalResult(-1)
{
}

CDialog::~CDialog()
{
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    m_modalResult = result;
    m_modalRunning = false;
}

BOOL CDialog::OnCmdMsg(UINT id, UINT code)
{
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    // Commands proper (not other notifications of controls) have the last
    // word in the application object.
    if (code != 0)
        return FALSE;
    CWinApp* app = AfxGetApp();
    return app ? app->OnCmdMsg(id, code) : FALSE;
}

DWORD CDialog::GetHelpContext() const
{
    return HID_BASE_RESOURCE + m_templateId;
}

bool CDialog::IsKeyInMultiLineEdit(const MSG* msg) const
{
    if (msg->message != WM_KEYDOWN || !::IsChild(m_hWnd, msg->hwnd))
        return false;
    if (!(::GetWindowLongA(msg->hwnd, GWL_STYLE) & ES_MULTILINE))
        return false;
    char className[16];
    return ::GetClassNameA(msg->hwnd, className, sizeof className) && _stricmp(className, "Edit") == 0;
}

void CDialog::SendButtonCommand(int id)
{
    // A command for a disabled button is not given.
    HWND button = ::GetDlgItem(m_hWnd, id);
    if (!button || ::IsWindowEnabled(button))
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (!m_hWnd)
        return FALSE;
    // A multi-line edit keeps Esc and Enter for itself. In the dialog they
    // mean what they mean everywhere else in it: Esc cancels, Enter (unless
    // the edit takes new lines) gives the default button's command, IDOK
    // when there is no default button.
    if (IsKeyInMultiLineEdit(msg))
    {
        if (msg->wParam == VK_ESCAPE || msg->wParam == VK_CANCEL)
        {
            SendButtonCommand(IDCANCEL);
            return TRUE;
        }
        if (msg->wParam == VK_RETURN && !(::GetWindowLongA(msg->hwnd, GWL_STYLE) & ES_WANTRETURN))
        {
            LRESULT defaultId = SendMessage(DM_GETDEFID);
            SendButtonCommand(HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK);
            return TRUE;
        }
    }
    return ::IsDialogMessageA(m_hWnd, msg);
}
