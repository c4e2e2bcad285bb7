// Device contexts: a plain wrapper and the one that WM_PAINT needs.
#ifndef CLASSLIB_DC_H
#define CLASSLIB_DC_H

#include <windows.h>

class CWnd;

class CDC
{
public:
    CDC() : m_hDC(nullptr) {}
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON hIcon);

    HDC m_hDC;
};

// BeginPaint in the constructor, EndPaint in the destructor. If no device
// context can be had, GetSafeHdc is null and drawing does nothing.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* wnd);
    virtual ~CPaintDC();

    PAINTSTRUCT m_ps;

private:
    HWND m_hWnd;
};

#endif
