/*
 * Checks IconicIconPosition, which computes x = (clientWidth - iconWidth + 1) / 2 with integer
 * division truncating toward zero, and y likewise. Example: 20 and 32 give -11 / 2 = -5.
 */
#include <gtest/gtest.h>

#include "installer_dlg.h"

namespace
{

TEST(IconicIconPositionTest, CentresTheIconRoundingTowardZero)
{
    struct Case
    {
        int clientWidth, clientHeight, iconWidth, iconHeight;
        int x, y;
    };
    const Case cases[] = {
        { 36, 36, 32, 32, 2, 2 },
        { 20, 20, 32, 32, -5, -5 },   // -11 / 2: toward zero, not -6
        { 30, 30, 32, 32, 0, 0 },     // -1 / 2: 0, not -1
        { 32, 32, 32, 32, 0, 0 },
        { 33, 35, 32, 32, 1, 2 },
        { 0, 0, 32, 32, -15, -15 },
        { 160, 28, 48, 16, 56, 6 },
    };
    for (const Case& c : cases)
    {
        // Starting both outputs at 1000 shows that each one is written, even when the result is 0.
        int x = 1000;
        int y = 1000;
        IconicIconPosition(c.clientWidth, c.clientHeight, c.iconWidth, c.iconHeight, &x, &y);
        EXPECT_EQ(c.x, x) << c.clientWidth << " x " << c.clientHeight;
        EXPECT_EQ(c.y, y) << c.clientWidth << " x " << c.clientHeight;
    }
}

} // namespace
