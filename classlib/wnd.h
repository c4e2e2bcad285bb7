// A window of the application: wraps an HWND whose messages go through the
// object's message map before the window's original procedure sees them.
#ifndef CLASSLIB_WND_H
#define CLASSLIB_WND_H

#include <windows.h>

#include "classlib/cmd_target.h"
#include "classlib/geometry.h"

class CWnd : public CCmdTarget
{
public:
    CWnd();
    virtual ~CWnd();

    HWND m_hWnd;

    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object attached to a window by SubclassWindow; null if none.
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Attaches this object to the window: from now on its messages go
    // through the message map; the window's former procedure becomes the
    // default (Default). Detaches by itself when the window is destroyed.
    BOOL SubclassWindow(HWND hWnd);

    BOOL DestroyWindow();

    // Thin wrappers of the Win32 calls on m_hWnd.
    HICON SetIcon(HICON hIcon, BOOL bigIcon);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void CheckRadioButton(int firstId, int lastId, int checkId);
    BOOL IsIconic() const;
    void GetClientRect(LPRECT rect) const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // A message box owned by this window; no caption: the application's name.
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    // Moves the window to the centre of the work area of its monitor.
    void CenterWindow();

    // Called by the modal loop for every message before it is dispatched;
    // TRUE when the message has been handled.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // The context that the Help command passes to the help viewer; 0: none.
    virtual DWORD GetHelpContext() const;

protected:
    // Sends the message being handled to the window's original procedure.
    LRESULT Default();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Looks the message up in the map and runs its handler; FALSE if none.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // The window's original procedure.
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // After the window is gone and the object detached.
    virtual void PostNcDestroy();

    // Defaults for handlers that derived maps name.
    afx_msg void OnPaint();
    afx_msg void OnMButtonDblClk(UINT flags, CPoint point);
    // F1 without Shift, Ctrl or Alt: the Help command to the main window.
    afx_msg BOOL OnHelpInfo(HELPINFO* helpInfo);

private:
    static LRESULT CALLBACK StandardWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void DetachAfterDestroy();

    WNDPROC m_superProc;
    MSG m_currentMsg;

    DECLARE_MESSAGE_MAP()
};

#endif
