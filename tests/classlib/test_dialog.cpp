/*
 * Implements CTestDialog. OnInitDialog starts a safety timer and posts ID_TEST_PROBE, and OnProbe
 * then runs the test's script from inside the modal loop. The other handlers record what reached
 * them or end the dialog.
 */
#include "test_dialog.h"

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_COMMAND(ID_TEST_PROBE, OnProbe)
    ON_BN_CLICKED(IDC_TEST_BUTTON_A, OnButtonA)
    ON_BN_CLICKED(IDC_TEST_BUTTON_B, OnButtonB)
    ON_COMMAND(ID_TEST_SHADOWED, OnShadowed)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_MBUTTONDBLCLK()
END_MESSAGE_MAP()

CTestDialog::CTestDialog(UINT templateId) : CDialog(templateId, nullptr)
{
}

BOOL CTestDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    ::SetTimer(m_hWnd, 1, 60000, &CTestDialog::OnSafetyTimer);
    PostMessage(WM_COMMAND, ID_TEST_PROBE, 0);
    return TRUE;
}

void CALLBACK CTestDialog::OnSafetyTimer(HWND hWnd, UINT, UINT_PTR, DWORD)
{
    // The callback receives only the window handle, so it finds the dialog object through the
    // library's permanent handle map.
    if (CTestDialog* dialog = static_cast<CTestDialog*>(CWnd::FromHandlePermanent(hWnd)))
        dialog->EndDialog(kTimedOut);
}

void CTestDialog::DoDataExchange(CDataExchange* dx)
{
    // Records the direction before the base exchange runs: FALSE fills the controls, TRUE reads
    // them back.
    exchanges.push_back(dx->m_bSaveAndValidate);
    CDialog::DoDataExchange(dx);
}

void CTestDialog::FocusControl(int id)
{
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE);
}

void CTestDialog::OnProbe()
{
    if (script)
        script(*this);
}

void CTestDialog::OnButtonA()
{
    clicks.push_back(IDC_TEST_BUTTON_A);
}

void CTestDialog::OnButtonB()
{
    // Button B ends the dialog with its own id, so DoModal's result shows that the click came
    // through.
    EndDialog(IDC_TEST_BUTTON_B);
}

void CTestDialog::OnShadowed()
{
    ++shadowedCommands;
}

void CTestDialog::OnPaint()
{
    ++paints;
    CDialog::OnPaint();
}

HCURSOR CTestDialog::OnQueryDragIcon()
{
    return dragIcon;
}

void CTestDialog::OnMButtonDblClk(UINT flags, CPoint point)
{
    doubleClickFlags = flags;
    doubleClickPoint = point;
    CDialog::OnMButtonDblClk(flags, point);
}
