// The home view's decisions, asked without a window.
#include "filing/MainViewDecisions.h"

#include <gtest/gtest.h>

TEST(MainViewDecisions, PictureCentredInThePanelLessTwentyEightElseAtTheEdge) {
    const struct {
        SIZE panel;
        SIZE picture;
        POINT place;
    } cases[] = {
        {{600, 400}, {306, 233}, {133, 69}},
        {{333, 400}, {306, 233}, {0, 69}},   // narrower than picture and margin
        {{334, 260}, {306, 233}, {0, 0}},    // exactly picture and margin
        {{336, 263}, {306, 233}, {1, 1}},
        {{337, 264}, {306, 233}, {1, 1}},    // an odd pixel stays on the right
        {{600, 100}, {306, 233}, {133, 0}},  // each axis on its own
        {{0, 0}, {306, 233}, {0, 0}},
    };
    const MainViewDecisions decisions;
    for (const auto& c : cases) {
        const POINT at = decisions.PicturePlace(c.panel, c.picture);
        EXPECT_EQ(at.x, c.place.x) << c.panel.cx << "x" << c.panel.cy;
        EXPECT_EQ(at.y, c.place.y) << c.panel.cx << "x" << c.panel.cy;
    }
}
