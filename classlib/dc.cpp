/*
 * Draws through a held device context; the paint variant holds BeginPaint's context from its
 * constructor until its destructor calls EndPaint.
 */
#include "classlib/dc.h"

#include "classlib/wnd.h"

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    return m_hDC ? ::DrawIcon(m_hDC, x, y, hIcon) : FALSE;
}

CPaintDC::CPaintDC(CWnd* wnd) : m_ps(), m_hWnd(wnd->m_hWnd)
{
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC()
{
    if (m_hDC)
        ::EndPaint(m_hWnd, &m_ps);
}
