/*
 * Checks where a window is placed over the main window. Horizontally it is centred on the main
 * rectangle. Vertically it uses both the main window's height and its client height. The result is
 * then pushed back inside the given screen rectangle. The first test feeds table cases straight
 * into the pure function. The second shows real widgets and checks that placeOverMainWindow agrees
 * with that function when given the frame geometry, the client height and the screen's available
 * area.
 */
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace veluna;

TEST(WindowPlacementTest, CentresOverTheMainWindowAndStaysOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* what;
        QRect main;
        int clientHeight;
        QSize window;
        QRect screen;
        QPoint expected;
    };
    // Clamping example, "sticks out right": x = 1000 + (400 - 300) / 2 = 1050, and 1050 + 300
    // passes 1280, so x becomes 1280 - 300 = 980. y = 100 + (600 - 280 - 200) / 2 = 160, which
    // already fits.
    const Case cases[] = {
        // 100 + (800 - 400) / 2; 50 + (2 * 600 - 560 - 300) / 2
        {"centred", {100, 50, 800, 600}, 560, {400, 300}, screen, {300, 220}},
        // (600 - 601) / 2 is 0, not -1; (2 * 300 - 280 - 321) / 2 is 0 as well
        {"negative halves round toward zero", {200, 100, 600, 300}, 280, {601, 321}, screen, {200, 100}},
        {"sticks out right", {1000, 100, 400, 300}, 280, {300, 200}, screen, {980, 160}},
        {"sticks out bottom", {100, 900, 400, 300}, 280, {300, 200}, screen, {150, 824}},
        {"sticks out left", {-300, 100, 400, 300}, 280, {300, 200}, screen, {0, 160}},
        {"sticks out top", {100, -250, 400, 300}, 280, {300, 200}, screen, {150, 0}},
        {"larger than the screen", {0, 0, 1280, 1024}, 1000, {1500, 1200}, screen, {0, 0}},
        // A screen that does not start at the origin: its own edges count.
        {"second screen", {1100, 10, 300, 300}, 280, {300, 200}, {1280, 0, 1024, 768}, {1280, 70}},
    };
    // The case name is streamed into the failure message, so a failing row can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::overMainWindow(c.main, c.clientHeight, c.window, c.screen), c.expected)
            << c.what;
}

TEST(WindowPlacementTest, MovesARealWindowOverTheMainWindow) {
    QWidget main;
    main.setGeometry(100, 80, 400, 300);
    main.show();
    QWidget window;
    window.resize(200, 100);
    placeOverMainWindow(window, main);
    // The frame geometry includes any window decoration, which is why the expected point is built
    // from it rather than from geometry().
    const QRect frame = main.frameGeometry();
    const QPoint expected =
        WindowPlacement::overMainWindow(frame, main.height(), {200, 100}, main.screen()->availableGeometry());
    EXPECT_EQ(window.pos(), expected);
    // Without a frame on this platform: plainly centred over the main window.
    if (frame == main.geometry()) {
        // 100 + (400 - 200) / 2 = 200 and 80 + (2 * 300 - 300 - 100) / 2 = 180.
        EXPECT_EQ(window.pos(), QPoint(200, 180));
    }
}
