#include "RowColors.h"

#include <gtest/gtest.h>

using namespace veluna;

TEST(RowColors, CodesPickTheirKindsColoursAndTransparencyKeepsTheViewsBackground) {
    TSettings s;
    struct Case {
        ViewId view;
        int code;
        std::int32_t text, background;
    };
    const Case cases[] = {
        {ViewId::DX, 4, 0x00FFFF, 0x800080},   // new entity
        {ViewId::DX, 104, 0x00FFFF, 0xFF0080}, // new on LoTW
        {ViewId::DX, 5, 0x80FFFF, 0x000000},   // sought call
        {ViewId::T2, 21, 0xFF0000, 0xF2FFFF}, // announcement: transparent by default, terminal 2's background
        {ViewId::Alarm, 20, 0x008000, 0xFFFFFF},
        {ViewId::Alarm, 7, 0x000000, 0xFFFFFF}, // a code outside the table: the view's own colours
        {ViewId::LOTW, 0, 0x000000, 0xFFE8E8},
        {ViewId::T4, 23, 0x800000, 0x00FF00}, // talk is not transparent by default
    };
    for (const auto& c : cases) {
        const RowColors r = rowColors(c.view, c.code, s);
        EXPECT_EQ(r.text, c.text) << c.code;
        EXPECT_EQ(r.background, c.background) << c.code;
    }
    s.BkTransparent[tkDxccNew] = true;
    EXPECT_EQ(rowColors(ViewId::DX, 4, s).background, 0xFFFFFF);
}
