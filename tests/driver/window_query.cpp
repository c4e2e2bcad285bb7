// Reading the windows of another process.
#include "installer_driver.h"
#include "driver_internal.h"

#include <vector>

namespace cvdriver
{

// Each query uses a timeout, so a hung target gives an empty string instead of blocking. Failure,
// timeout and an empty text all return the same empty string. The buffer has one extra slot for
// the terminator, which copied does not count.
std::string WindowText(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &length))
        return std::string();
    std::vector<wchar_t> wide(length + 1);
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, wide.size(), reinterpret_cast<LPARAM>(wide.data()),
                             SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied))
        return std::string();
    if (copied == 0)
        return std::string();
    // The first call only measures the code page 1252 bytes needed, and the second fills a string
    // of exactly that size.
    int bytes = WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(copied), nullptr, 0, nullptr, nullptr);
    std::string text(bytes, '\0');
    WideCharToMultiByte(1252, 0, wide.data(), static_cast<int>(copied), &text[0], bytes, nullptr, nullptr);
    return text;
}

std::string ControlText(HWND dialog, int controlId)
{
    HWND control = GetDlgItem(dialog, controlId);
    return control ? WindowText(control) : std::string();
}

// Names longer than 255 characters are cut, and a failed call gives an empty string.
std::string ClassName(HWND window)
{
    char name[256];
    int length = GetClassNameA(window, name, sizeof(name));
    return std::string(name, length > 0 ? length : 0);
}

// Returns false for a missing control, a timeout, an unchecked box and an indeterminate one alike.
bool IsChecked(HWND dialog, int controlId)
{
    HWND control = GetDlgItem(dialog, controlId);
    DWORD_PTR state = 0;
    if (!control || !SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &state))
        return false;
    return state == BST_CHECKED;
}

bool IsControlEnabled(HWND dialog, int controlId)
{
    HWND control = GetDlgItem(dialog, controlId);
    return control && IsWindowEnabled(control);
}

// Reads the focus of the GUI thread that owns the window, which may belong to another process.
// GetGUIThreadInfo requires cbSize to be set. The result is nullptr when the thread is unknown,
// and hwndFocus itself can be null.
HWND FocusOfThread(HWND window)
{
    DWORD thread = GetWindowThreadProcessId(window, nullptr);
    GUITHREADINFO info;
    ZeroMemory(&info, sizeof(info));
    info.cbSize = sizeof(info);
    if (!thread || !GetGUIThreadInfo(thread, &info))
        return nullptr;
    return info.hwndFocus;
}

// The centre is taken in screen coordinates and then mapped into clientOf's client area. A window
// at (100,50)-(200,90) has its screen centre at (150,70).
POINT CentreIn(HWND window, HWND clientOf)
{
    RECT rect;
    GetWindowRect(window, &rect);
    POINT point = { (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2 };
    ScreenToClient(clientOf, &point);
    return point;
}

}
