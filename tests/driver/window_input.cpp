// Mouse and keyboard input, posted into the program's message queue so that
// its own message loop (and its dialog manager) sees it first.
#include "installer_driver.h"
#include "driver_internal.h"

namespace cvdriver
{

namespace
{
// Casting each coordinate through SHORT before WORD keeps negative client coordinates as 16-bit
// two's complement, so x = -5 goes into the low word as 0xFFFB.
LPARAM PointParameter(POINT point)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(point.x)), static_cast<WORD>(static_cast<SHORT>(point.y)));
}

// PostMessageA only queues the message, so a true result says nothing about whether the target has
// handled it yet; on failure the Win32 error text goes to Fail, whose result is returned.
bool Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!PostMessageA(window, message, wParam, lParam))
        return Fail(Win32ErrorText("PostMessage"));
    return true;
}
}

// Existence, visibility and enabled state are checked before posting, so a missing or inert
// control fails here instead of silently dropping the click. Callers that need the click's effect
// must wait for it afterwards, for example with WaitUntil or Settle.
bool Click(HWND dialog, int controlId)
{
    HWND control = GetDlgItem(dialog, controlId);
    if (!control)
        return Fail("no control " + std::to_string(controlId));
    if (!IsWindowVisible(control) || !IsWindowEnabled(control))
        return Fail("control " + std::to_string(controlId) + " is hidden or disabled; a click cannot reach it");
    return Post(control, BM_CLICK, 0, 0);
}

// The && chain stops before the button-up if the button-down could not be posted.
bool ClickAt(HWND window, POINT client)
{
    if (!IsWindowEnabled(window))
        return Fail("the window is disabled; a click cannot reach it");
    return Post(window, WM_LBUTTONDOWN, MK_LBUTTON, PointParameter(client)) &&
           Post(window, WM_LBUTTONUP, 0, PointParameter(client));
}

// Keys go to the focused window of the target's thread, and to the target itself when no focus is
// found. The key-down lParam holds a repeat count of 1 in bits 0-15 and the scan code from bit 16.
// The key-up lParam also sets bit 30 (the key was down) and bit 31 (the key is being released).
bool PressKey(HWND target, UINT virtualKey)
{
    HWND focus = FocusOfThread(target);
    HWND window = focus ? focus : target;
    UINT scanCode = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
    LPARAM down = 1 | (static_cast<LPARAM>(scanCode) << 16);
    LPARAM up = down | (1u << 30) | (1u << 31);
    if (!Post(window, WM_KEYDOWN, virtualKey, down))
        return false;
    // The key may have closed the window already (Esc, Enter).
    PostMessageA(window, WM_KEYUP, virtualKey, up);
    return true;
}

// Builds the same F1 key-down and key-up as PressKey, but also posts WM_KEYF1_ between them. Both
// the key-down and WM_KEYF1_ must post for success, while the key-up result is ignored.
bool PressHelpKey(HWND target)
{
    HWND focus = FocusOfThread(target);
    HWND window = focus ? focus : target;
    UINT scanCode = MapVirtualKeyA(VK_F1, MAPVK_VK_TO_VSC);
    LPARAM down = 1 | (static_cast<LPARAM>(scanCode) << 16);
    LPARAM up = down | (1u << 30) | (1u << 31);
    const UINT WM_KEYF1_ = 0x004D;
    if (!Post(window, WM_KEYDOWN, VK_F1, down) || !Post(window, WM_KEYF1_, 0, 0))
        return false;
    PostMessageA(window, WM_KEYUP, VK_F1, up);
    return true;
}

// The four messages follow the down, up, double-click, up order of a double click. MK_MBUTTON is
// set only while the button is down, and MK_CONTROL, when asked for, is held on all four.
bool MiddleDoubleClick(HWND window, POINT client, bool control)
{
    WPARAM held = control ? MK_CONTROL : 0;
    LPARAM at = PointParameter(client);
    return Post(window, WM_MBUTTONDOWN, held | MK_MBUTTON, at) && Post(window, WM_MBUTTONUP, held, at) &&
           Post(window, WM_MBUTTONDBLCLK, held | MK_MBUTTON, at) && Post(window, WM_MBUTTONUP, held, at);
}

// Posts the same system command that the close box or Alt+F4 produce.
bool PressCloseBox(HWND window)
{
    return Post(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}

namespace cvdriver
{

// Posted messages are handled in order, so once the selection posted here arrives, every message
// posted before it to that thread has been taken from the queue. The call needs an Edit child
// holding at least 2 characters.
bool Settle(HWND dialog, DWORD timeoutMs)
{
    static unsigned int counter = 0;
    HWND edit = FindWindowExA(dialog, nullptr, "Edit", nullptr);
    if (!edit)
        return Fail("Settle: the dialog has no edit control");
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length) || length < 2)
        return Fail("Settle: the edit control is empty or does not answer");
    // A position other than the one of the previous call.
    WPARAM mark = 1 + (++counter % (length - 1));
    if (!PostMessageA(edit, EM_SETSEL, mark, mark))
        return Fail(Win32ErrorText("Settle: PostMessage"));
    bool settled = WaitUntil([&] {
        DWORD_PTR selection = 0;
        if (!SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 1000, &selection))
            return false;
        // The low word of the EM_GETSEL result is the selection start.
        return LOWORD(selection) == mark;
    }, timeoutMs);
    if (!settled)
        return Fail("Settle: the program did not handle its posted messages within the timeout");
    return true;
}

}
