/*
 * The out-of-line members of CWnd that do not deal with message dispatch: construction,
 * destruction, thin forwards to Win32 calls on m_hWnd, centring and the default handlers. The
 * destructor destroys a live window, and the application's main-window pointer is cleared whenever
 * it still points at this object. The default handlers hand the message being handled to the
 * window's original procedure through Default.
 */
#include "classlib/wnd.h"

#include "classlib/winapp.h"

// A detached object: DestroyWindow returns FALSE, and DefaultProc falls back to DefWindowProcA
// because no former procedure is kept.
CWnd::CWnd() : m_hWnd(nullptr), m_superProc(nullptr), m_currentMsg()
{
}

CWnd::~CWnd()
{
    // Destroying the window sends WM_NCDESTROY through WindowProc, which detaches the object and
    // clears m_hWnd before the code below runs.
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
    // A window that never existed (a dialog that could not be created) was
    // never destroyed either: its object, going now, must not stay behind
    // as the application's main window.
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

BOOL CWnd::DestroyWindow()
{
    // Without a handle no call is made.
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bigIcon)
{
    return reinterpret_cast<HICON>(::SendMessageA(m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL,
                                                  reinterpret_cast<LPARAM>(hIcon)));
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendDlgItemMessageA(m_hWnd, id, message, wParam, lParam);
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

void CWnd::GetClientRect(LPRECT rect) const
{
    ::GetClientRect(m_hWnd, rect);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    if (!caption)
    {
        CWinApp* app = AfxGetApp();
        // With no application object the caption stays null, and MessageBoxA then shows its own
        // default caption.
        caption = app ? app->m_pszAppName : nullptr;
    }
    return ::MessageBoxA(m_hWnd, text, caption, type);
}

void CWnd::CenterWindow()
{
    RECT window;
    if (!::GetWindowRect(m_hWnd, &window))
        return;

    MONITORINFO monitor;
    monitor.cbSize = sizeof monitor;
    // If the monitor's information cannot be read, the primary screen's work area from the system
    // parameters is used.
    if (!::GetMonitorInfoA(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor))
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    const RECT& area = monitor.rcWork;

    int width = window.right - window.left;
    int height = window.bottom - window.top;
    // Example: work area 0 to 1920 and window 800 wide gives x = (1920 - 800) / 2 = 560; a window
    // 2000 wide gives -40, which the check below raises to 0.
    int x = area.left + (area.right - area.left - width) / 2;
    int y = area.top + (area.bottom - area.top - height) / 2;
    // A window larger than the work area keeps its caption on the screen.
    if (x < area.left)
        x = area.left;
    if (y < area.top)
        y = area.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    // No message is handled here, so every one goes on to dispatch.
    return FALSE;
}

DWORD CWnd::GetHelpContext() const
{
    return 0;
}

void CWnd::PostNcDestroy()
{
}

void CWnd::OnPaint()
{
    // The paint message goes to the original procedure, which does the painting.
    Default();
}

void CWnd::OnMButtonDblClk(UINT, CPoint)
{
    Default();
}
