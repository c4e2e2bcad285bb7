// How a window's messages reach the message map: the window procedure that
// SubclassWindow installs, the lookup and the call of the handler.
#include "classlib/wnd.h"

#include "classlib/command_ids.h"
#include "classlib/winapp.h"

namespace
{
// The window property that holds the CWnd of a subclassed window.
const char kWndProperty[] = "ClassLib.CWnd";

// The coordinates of mouse messages can be negative: the cast to short keeps the sign, so 0xFFFF
// becomes -1.
short SignedLow(LPARAM value)
{
    return static_cast<short>(LOWORD(static_cast<DWORD_PTR>(value)));
}

short SignedHigh(LPARAM value)
{
    return static_cast<short>(HIWORD(static_cast<DWORD_PTR>(value)));
}

bool KeyIsDown(int virtualKey)
{
    // The high bit of GetKeyState is set while the key is down in the thread's key state.
    return (::GetKeyState(virtualKey) & 0x8000) != 0;
}
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    // The object is stored as a window property; a window without the property has no object.
    return hWnd ? static_cast<CWnd*>(::GetPropA(hWnd, kWndProperty)) : nullptr;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // A null handle, an object already attached, or a window owned by another object is refused.
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    // The property is set before the procedure is swapped, so StandardWindowProc finds the object
    // from the first message it gets.
    if (!::SetPropA(hWnd, kWndProperty, this))
        return FALSE;
    m_hWnd = hWnd;
    // SetWindowLongPtrA returns the previous procedure, which DefaultProc calls from now on.
    m_superProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StandardWindowProc)));
    return TRUE;
}

void CWnd::DetachAfterDestroy()
{
    HWND hWnd = m_hWnd;
    // The former procedure is restored only if the window still uses this one; otherwise a later
    // subclass would be cut out.
    if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) == &CWnd::StandardWindowProc)
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
    ::RemovePropA(hWnd, kWndProperty);
    m_hWnd = nullptr;

    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;

    // PostNcDestroy runs last, after the handle is cleared and the main-window pointer reset.
    PostNcDestroy();
}

LRESULT CALLBACK CWnd::StandardWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = FromHandlePermanent(hWnd);
    // This handles messages that arrive after the property has been removed.
    if (!wnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    return wnd->WindowProc(message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handlers may send messages to their own window: keep the outer one.
    MSG outer = m_currentMsg;
    m_currentMsg.hwnd = m_hWnd;
    m_currentMsg.message = message;
    m_currentMsg.wParam = wParam;
    m_currentMsg.lParam = lParam;

    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefaultProc(message, wParam, lParam);

    // The outer message is restored before the object is detached.
    m_currentMsg = outer;
    // Detaching waits until the original procedure has handled WM_NCDESTROY; the m_hWnd test keeps
    // it from running twice.
    if (message == WM_NCDESTROY && m_hWnd)
        DetachAfterDestroy();
    return result;
}

LRESULT CWnd::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_superProc)
        return ::CallWindowProcA(m_superProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    return DefaultProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // LOWORD is the command identifier and HIWORD the notification code.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A command goes through OnCommand, not through the message lookup; a handled command returns
    // 0.
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *result = 0;
        return TRUE;
    }

    // Ordinary messages are looked up with identifier and code 0.
    const ::classlib::MessageMapEntry* entry = ::classlib::FindMessageMapEntry(GetMessageMap(), message, 0, 0);
    if (!entry)
        return FALSE;

    switch (entry->signature)
    {
    case ::classlib::SigVoid:
        (this->*entry->onVoid)();
        *result = 0;
        return TRUE;
    case ::classlib::SigCursor:
        *result = reinterpret_cast<LRESULT>((this->*entry->onCursor)());
        return TRUE;
    case ::classlib::SigFlagsPoint:
        (this->*entry->onFlagsPoint)(static_cast<UINT>(wParam), CPoint(SignedLow(lParam), SignedHigh(lParam)));
        *result = 0;
        return TRUE;
    case ::classlib::SigHelpInfo:
        *result = (this->*entry->onHelpInfo)(reinterpret_cast<HELPINFO*>(lParam));
        return TRUE;
    // An unknown signature counts as unhandled, so the original procedure gets the message.
    default:
        return FALSE;
    }
}

BOOL CWnd::OnHelpInfo(HELPINFO*)
{
    // With a modifier down, the key is treated as handled and nothing happens.
    if (KeyIsDown(VK_SHIFT) || KeyIsDown(VK_CONTROL) || KeyIsDown(VK_MENU))
        return TRUE;
    CWinApp* app = AfxGetApp();
    CWnd* mainWnd = app ? app->m_pMainWnd : nullptr;
    if (!mainWnd || !mainWnd->m_hWnd)
        return FALSE;
    // Help is sent as the ID_HELP command to the main window.
    mainWnd->SendMessage(WM_COMMAND, ID_HELP, 0);
    return TRUE;
}
