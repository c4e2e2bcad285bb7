// Reading and answering the message boxes of another process.
#include "installer_driver.h"
#include "driver_internal.h"

#include <stdlib.h>

#include <vector>

namespace cvdriver
{

namespace
{
std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    // Takes only direct children, in z-order.
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool IsIconStatic(HWND window)
{
    // SS_TYPEMASK keeps only the static's type bits, so other style flags do not hide an icon
    // static.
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
        // The message text is the non-icon static with id 0xFFFF. If there are several, the last
        // one wins.
        if (className == "Static" && !IsIconStatic(child) && GetDlgCtrlID(child) == 0xFFFF)
            result.text = WindowText(child);
        // Hidden buttons are not counted.
        if (className == "Button" && IsWindowVisible(child))
        {
            ++result.buttons;
            if (GetDlgCtrlID(child) == IDOK)
                result.hasOkButton = true;
        }
    }
    HWND icon = IconStatic(box);
    DWORD_PTR iconHandle = 0;
    // SMTO_ABORTIFHUNG with kSendTimeoutMs keeps a hung box from blocking the driver. On failure
    // the icon stays null, so hasIcon is false.
    if (icon && SendMessageTimeoutW(icon, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &iconHandle))
        result.icon = reinterpret_cast<HICON>(iconHandle);
    result.hasIcon = result.icon != nullptr;
    *info = result;
    return true;
}

namespace
{
// The pixels of a screen area, or of an icon drawn over one colour, as
// 0x00RRGGBB values row by row.
typedef std::vector<DWORD> Pixels;

// Wraps a 32-bit DIB section selected into a memory DC. m_bits points straight at its pixels, so
// Read needs no GetDIBits.
class Canvas
{
public:
    Canvas(int width, int height) : m_width(width), m_height(height)
    {
        BITMAPINFO info;
        ZeroMemory(&info, sizeof(info));
        info.bmiHeader.biSize = sizeof(info.bmiHeader);
        info.bmiHeader.biWidth = width;
        // A negative height makes the rows run top-down, so pixel 0 is the top-left corner that
        // MatchingStandardIcon reads as the background.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        // If the DIB section cannot be made, nothing is selected, Valid is false, and the
        // destructor deletes only the DC.
        if (m_bitmap)
            m_old = SelectObject(m_dc, m_bitmap);
    }
    ~Canvas()
    {
        if (m_bitmap)
        {
            // The old bitmap is selected back first, because a bitmap still selected into a DC
            // cannot be deleted.
            SelectObject(m_dc, m_old);
            DeleteObject(m_bitmap);
        }
        DeleteDC(m_dc);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool Valid() const { return m_bitmap != nullptr; }
    HDC Dc() const { return m_dc; }
    Pixels Read() const
    {
        // GDI may batch drawing, so it is flushed before the bits are copied.
        GdiFlush();
        Pixels pixels(m_bits, m_bits + m_width * m_height);
        for (DWORD& pixel : pixels)
            pixel &= 0x00FFFFFF;
        return pixels;
    }

private:
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    DWORD* m_bits = nullptr;
};

bool CaptureScreen(const RECT& area, Pixels* pixels)
{
    // area is in screen coordinates. Its width and height size the canvas and the copy.
    Canvas canvas(area.right - area.left, area.bottom - area.top);
    HDC screen = GetDC(nullptr);
    bool copied = canvas.Valid() && screen
        && BitBlt(canvas.Dc(), 0, 0, area.right - area.left, area.bottom - area.top, screen, area.left, area.top,
                  SRCCOPY);
    // The screen DC is released whether or not the copy worked.
    if (screen)
        ReleaseDC(nullptr, screen);
    if (copied)
        *pixels = canvas.Read();
    return copied;
}

Pixels DrawnIcon(HICON icon, int width, int height, DWORD background)
{
    Canvas canvas(width, height);
    if (!canvas.Valid())
        return Pixels();
    // COLORREF is 0x00BBGGRR.
    HBRUSH brush = CreateSolidBrush(RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF));
    RECT all = { 0, 0, width, height };
    FillRect(canvas.Dc(), &all, brush);
    DeleteObject(brush);
    DrawIconEx(canvas.Dc(), 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
    return canvas.Read();
}

// A pixel counts once if any of its three channels differs by more than 8. For example, 0x101010
// and 0x1A1010 differ by 10 in red, so they count. Only the common length is compared.
size_t DifferentPixels(const Pixels& a, const Pixels& b)
{
    size_t different = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    {
        for (int shift = 0; shift < 24; shift += 8)
        {
            if (abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF)) > 8)
            {
                ++different;
                break;
            }
        }
    }
    return different;
}

struct StandardIcon
{
    const char* name;
    LPCSTR id;
};

// The first icon that matches is returned, so the order decides between look-alikes.
const StandardIcon kStandardIcons[] = {
    { "application", IDI_APPLICATION },
    { "error", IDI_ERROR },
    { "question", IDI_QUESTION },
    { "warning", IDI_WARNING },
    { "information", IDI_INFORMATION },
};

// The standard icon whose drawing matches the pixels (at most one pixel in
// a hundred off), or "".
std::string MatchingStandardIcon(const Pixels& shown, int width, int height)
{
    // The standard icons leave their top left corner transparent, so it
    // shows the background that the control drew them on.
    const DWORD background = shown[0];
    for (const StandardIcon& standard : kStandardIcons)
    {
        // The icon loaded in this process is drawn stretched to the shown size, over the colour
        // taken from the screen.
        Pixels drawn = DrawnIcon(LoadIconA(nullptr, standard.id), width, height, background);
        // The tolerance is one pixel in a hundred. For a 32 by 32 icon (1024 pixels), 10 differing
        // pixels pass (1000 <= 1024) and 11 fail (1100 > 1024).
        if (drawn.size() == shown.size() && DifferentPixels(drawn, shown) * 100 <= shown.size())
            return standard.name;
    }
    return std::string();
}
}

std::string ShownStandardIcon(HWND box, DWORD timeoutMs)
{
    HWND icon = IconStatic(box);
    if (!icon)
    {
        Fail("ShownStandardIcon: the box shows no icon");
        return std::string();
    }
    std::string name;
    // The box may not be painted yet, so the screen is captured again on each poll until an icon
    // matches. The result of WaitUntil is ignored, and the empty name decides the failure.
    WaitUntil([&] {
        RECT area;
        if (!IsWindowVisible(icon) || !GetClientRect(icon, &area) || area.right <= 0 || area.bottom <= 0)
            return false;
        // Two points, the corners of the rectangle, are mapped from client to screen coordinates.
        MapWindowPoints(icon, nullptr, reinterpret_cast<POINT*>(&area), 2);
        Pixels shown;
        if (!CaptureScreen(area, &shown))
            return false;
        name = MatchingStandardIcon(shown, area.right - area.left, area.bottom - area.top);
        return !name.empty();
    }, timeoutMs);
    if (name.empty())
        Fail("ShownStandardIcon: the box's icon on the screen is none of the system's standard icons");
    return name;
}

bool PressOk(HWND box)
{
    HWND ok = GetDlgItem(box, IDOK);
    // The click is posted, not sent, so this returns without waiting for the box to close. A box
    // with no IDOK control gets WM_COMMAND IDOK directly instead.
    BOOL posted = ok ? PostMessageA(ok, BM_CLICK, 0, 0) : PostMessageA(box, WM_COMMAND, IDOK, 0);
    if (!posted)
        return Fail(Win32ErrorText("PostMessage to the message box"));
    return true;
}

}
