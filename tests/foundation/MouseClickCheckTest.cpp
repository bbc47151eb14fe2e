// Tap timing: press and release of one button less than 0.2 s apart.
#include "foundation/MouseClickCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MouseClickCheckTest, TapBoundaryInDoublePrecision)
{
    struct Case {
        double press;
        double release;
        bool tap;
    };
    // Late in a long session a float of seconds steps by 8 ms and could not tell these apart.
    const double late = 100000.0;
    const Case cases[] = {
        {0.0, 0.0, true},           {0.0, 0.1999, true},         {0.0, 0.2, false},
        {1.0, 1.5, false},          {late, late + 0.1999, true},
        {late, late + 0.2001, false}, {late, late + 0.197, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release - c.press);
        MouseClickCheck check;
        std::vector<int> taps;
        check.clickEvent = [&](int button) { taps.push_back(button); };
        check.buttonDown(0, c.press);
        check.buttonUp(0, c.release);
        EXPECT_EQ(taps.size(), c.tap ? 1u : 0u);
    }
}

TEST(MouseClickCheckTest, EachButtonKeepsItsOwnPress)
{
    MouseClickCheck check;
    std::vector<int> taps;
    check.clickEvent = [&](int button) { taps.push_back(button); };
    check.buttonDown(2, 5.0);
    check.buttonDown(1, 5.05);
    check.buttonDown(0, 5.3);
    check.buttonUp(1, 5.1);  // 0.05 s: tap of button 1
    check.buttonUp(2, 5.25); // 0.25 s: no tap
    check.buttonUp(0, 5.4);  // 0.1 s: tap of button 0
    EXPECT_EQ(taps, (std::vector<int>{1, 0}));

    // A fresh detector does nothing on a tap, and ignores buttons it does not track.
    MouseClickCheck quiet;
    quiet.buttonDown(0, 0.0);
    quiet.buttonUp(0, 0.1);
    check.buttonDown(3, 6.0);
    check.buttonUp(-1, 6.0);
    EXPECT_EQ(taps.size(), 2u);
}

} // namespace
