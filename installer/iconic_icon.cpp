// Where a minimised dialog draws its icon.
#include "installer_dlg.h"

void IconicIconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight, int* x, int* y)
{
    // Integer division rounds toward zero, also for an icon larger than the area.
    *x = (clientWidth - iconWidth + 1) / 2;
    *y = (clientHeight - iconHeight + 1) / 2;
}
