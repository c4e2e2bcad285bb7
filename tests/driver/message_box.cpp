// Reading and answering the message boxes of another process.
#include "installer_driver.h"
#include "driver_internal.h"

#include <vector>

namespace cvdriver
{

namespace
{
std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool IsIconStatic(HWND window)
{
    return ClassName(window) == "Static" && (GetWindowLongA(window, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

HWND IconStatic(HWND box)
{
    for (HWND child : Children(box))
        if (IsIconStatic(child) && IsWindowVisible(child))
            return child;
    return nullptr;
}
}

bool ReadMessageBox(HWND box, MessageBoxInfo* info)
{
    if (!IsWindow(box))
        return Fail("ReadMessageBox: no such window");
    MessageBoxInfo result;
    result.caption = WindowText(box);
    result.owner = GetWindow(box, GW_OWNER);
    result.topmost = (GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    for (HWND child : Children(box))
    {
        std::string className = ClassName(child);
        if (className == "Static" && !IsIconStatic(child) && GetDlgCtrlID(child) == 0xFFFF)
            result.text = WindowText(child);
        if (className == "Button" && IsWindowVisible(child))
        {
            ++result.buttons;
            if (GetDlgCtrlID(child) == IDOK)
                result.hasOkButton = true;
        }
    }
    HWND icon = IconStatic(box);
    DWORD_PTR iconHandle = 0;
    if (icon && SendMessageTimeoutW(icon, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 5000, &iconHandle))
        result.icon = reinterpret_cast<HICON>(iconHandle);
    result.hasIcon = result.icon != nullptr;
    *info = result;
    return true;
}

bool PressOk(HWND box)
{
    HWND ok = GetDlgItem(box, IDOK);
    BOOL posted = ok ? PostMessageA(ok, BM_CLICK, 0, 0) : PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (!posted)
        return Fail(Win32ErrorText("PostMessage to the message box"));
    return true;
}

}
