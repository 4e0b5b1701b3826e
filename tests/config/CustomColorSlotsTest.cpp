/*
 * Checks the text of a custom colour slot: a slot letter from A to P, an equals sign and up to
 * eight hex digits in either case. Eight F digits mark the empty slot, and a value with a nonzero
 * high byte or more than eight digits gives no colour.
 */
#include "CustomColorSlots.h"

#include <gtest/gtest.h>

using namespace veluna;

TEST(CustomColorSlotsTest, ASlotTextHoldsAColourOrNothing) {
    const std::pair<std::string, std::optional<std::int32_t>> cases[] = {
        {"ColorA=FFFFFFFF", std::nullopt}, // the empty slot
        {"ColorB=00FF8000", 0xFF8000},      {"ColorC=00ff8000", 0xFF8000}, {"ColorD=80", 0x80},
        {"ColorE=01000000", std::nullopt},  {"ColorF=", std::nullopt},     {"ColorG=12G45678", std::nullopt},
        {"ColorH=123456789", std::nullopt}, {"garbage", std::nullopt},     {"", std::nullopt},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(customColorOfText(text), color) << text;
}

TEST(CustomColorSlotsTest, AColourIsWrittenWithItsSlotLetter) {
    EXPECT_EQ(customColorText(0, 0x123456), "ColorA=00123456");
    EXPECT_EQ(customColorText(15, 0xFFFFFF), "ColorP=00FFFFFF");
    // Slot 7 is written with letter H, and reading that text back returns the same colour.
    EXPECT_EQ(customColorOfText(customColorText(7, 0xABCDEF)), 0xABCDEF);
}
