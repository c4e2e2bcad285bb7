// Creating and running a dialog modally.
#include "classlib/dialog.h"

#include "classlib/winapp.h"

namespace
{
// Templates are loaded from the application object's instance handle, or from the executable's
// module when there is no application or handle.
HINSTANCE ResourceModule()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_hInstance)
        return app->m_hInstance;
    return ::GetModuleHandleA(nullptr);
}

const DLGTEMPLATE* LoadDialogTemplate(HINSTANCE module, UINT templateId)
{
    HRSRC resource = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), RT_DIALOG);
    if (!resource)
        return nullptr;
    HGLOBAL loaded = ::LoadResource(module, resource);
    return loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
}

INT_PTR CDialog::DoModal()
{
    HINSTANCE module = ResourceModule();
    const DLGTEMPLATE* dialogTemplate = LoadDialogTemplate(module, m_templateId);
    // A missing template, or a dialog whose window already exists, gives -1 without running.
    if (!dialogTemplate || m_hWnd)
        return -1;

    HWND owner = m_parent ? m_parent->m_hWnd : nullptr;
    bool ownerDisabled = false;
    // The owner is disabled only if it was enabled, so an owner that was already disabled stays
    // disabled afterwards.
    if (owner && ::IsWindowEnabled(owner))
    {
        ::EnableWindow(owner, FALSE);
        ownerDisabled = true;
    }

    // EndDialog may already be called from OnInitDialog.
    m_modalResult = -1;
    m_modalRunning = true;
    HWND created = ::CreateDialogIndirectParamA(module, dialogTemplate, owner, &CDialog::DialogProc,
                                                reinterpret_cast<LPARAM>(this));
    // DialogProc attaches this object during WM_INITDIALOG; if that failed, m_hWnd differs from
    // the created window, and the loop is skipped with result -1.
    if (created && m_hWnd == created)
        RunModalLoop();
    else
        m_modalResult = -1;
    m_modalRunning = false;

    if (ownerDisabled)
        ::EnableWindow(owner, TRUE);
    // A window attached to this object is hidden and then destroyed through CWnd, while a created
    // window that was never attached is destroyed directly.
    if (m_hWnd)
    {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        DestroyWindow();
    }
    else if (created && ::IsWindow(created))
    {
        ::DestroyWindow(created);
    }
    if (ownerDisabled)
        ::SetActiveWindow(owner);
    return m_modalResult;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    // Every message but the first WM_INITDIALOG arrives through the map
    // first (CWnd::WindowProc); here it only gets the dialog manager's default.
    if (message != WM_INITDIALOG)
        return FALSE;
    CDialog* dialog = reinterpret_cast<CDialog*>(lParam);
    // The handle is attached only if no object owns it yet; a null object or a failed attach
    // returns TRUE, which leaves the first focus to the dialog manager.
    if (!dialog || CWnd::FromHandlePermanent(hWnd) || !dialog->SubclassWindow(hWnd))
        return TRUE;
    return dialog->HandleInitDialog();
}

BOOL CDialog::HandleInitDialog()
{
    RECT before;
    ::GetWindowRect(m_hWnd, &before);

    // Comparing the window rectangle before and after OnInitDialog shows whether OnInitDialog
    // moved or resized the dialog.
    BOOL result = OnInitDialog();

    // A dialog that neither the template nor OnInitDialog has placed opens
    // in the middle of the screen.
    if (m_hWnd)
    {
        RECT after;
        ::GetWindowRect(m_hWnd, &after);
        LONG style = ::GetWindowLongA(m_hWnd, GWL_STYLE);
        // Child dialogs, and dialogs whose style already centres or places them, stay where they
        // are.
        if (!(style & (WS_CHILD | DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) && SameRect(before, after))
            CenterWindow();
    }
    return result;
}

void CDialog::RunModalLoop()
{
    CWinApp* app = AfxGetApp();
    MSG msg;
    // Both conditions are checked again after each dispatch, so an EndDialog or destruction inside
    // a handler ends the loop.
    while (m_modalRunning && m_hWnd)
    {
        BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
        if (got == -1)
            break;
        if (got == 0)
        {
            // WM_QUIT belongs to the outer loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (app)
            app->m_msgCur = msg;
        if (!PreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
}
