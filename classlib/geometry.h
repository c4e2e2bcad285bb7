// Points and rectangles in window coordinates.
#ifndef CLASSLIB_GEOMETRY_H
#define CLASSLIB_GEOMETRY_H

#include <windows.h>

// CPoint starts at the origin and can go wherever a POINT is expected.
class CPoint : public POINT
{
public:
    CPoint() { x = 0; y = 0; }
    CPoint(int initX, int initY) { x = initX; y = initY; }
};

class CRect : public RECT
{
public:
    CRect() { left = 0; top = 0; right = 0; bottom = 0; }
    CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }

    // Width and Height are negative for an inverted rectangle: left 10 and right 4 give a width of
    // -6.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

#endif
