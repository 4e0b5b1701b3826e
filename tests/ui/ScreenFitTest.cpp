#include "ScreenFit.h"

#include <gtest/gtest.h>

using namespace veluna;

TEST(ScreenFit, AWindowPartlyOutsideTheScreenIsMovedBackWithTheLeastMove) {
    const QRect screen(0, 0, 1600, 1200);
    const struct {
        QRect frame;
        QPoint expected;
    } cases[] = {
        {{100, 100, 400, 300}, {100, 100}},    // inside: stays
        {{1500, 1100, 400, 300}, {1200, 900}}, // past the right and bottom edges
        {{-50, -20, 400, 300}, {0, 0}},        // past the left and top edges
        {{1300, 50, 400, 300}, {1200, 50}},    // only past the right edge
        {{100, 100, 2000, 1500}, {0, 0}},      // larger than the screen: its corner on the screen
        {{-500, 1000, 2000, 100}, {0, 1000}},  // wider than the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(insideScreen(c.frame, screen), c.expected) << c.frame.x() << "," << c.frame.y();
    // A screen that does not begin at the origin (a second monitor).
    EXPECT_EQ(insideScreen({1500, -10, 400, 300}, {1600, 0, 1280, 1024}), QPoint(1600, 0));
}
