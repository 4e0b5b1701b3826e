#include "IotaGotoBox.h"

#include <gtest/gtest.h>

using namespace veluna;

namespace {

// What the box shows after each key of `keys`, typed one at a time at its end, and how many times it beeped.
struct Typed {
    std::string text;
    int beeps = 0;
};

Typed typeInto(IotaGotoBox& box, const std::string& keys) {
    Typed t;
    for (char key : keys) {
        if (box.change(box.text() + key))
            ++t.beeps;
    }
    t.text = box.text();
    return t;
}

} // namespace

TEST(IotaGotoBox, KeysTypedOneByOne) {
    struct Case {
        const char* keys;
        const char* shown;
        int beeps;
    };
    const Case cases[] = {
        {"EU-005", "EU-005", 0}, // the dash typed after the one the box added is the same dash
        {"EU005", "EU-005", 0},   {"eu005", "EU-005", 0}, {"OC112", "OC-112", 0},
        {"OC330", "OC-330", 0}, // the last OC reference: the hundreds go up to the capacity
        {"OC-4", "OC-", 1},       {"AF-2", "AF-", 1},     {"X", "", 1},
        {"XE", "E", 1},                                 // the box starts again after a refused first letter
        {"EX", "E", 1},                                 // no continent code: back to its first letter
        {"EXU", "EU-", 1},        {"EU-9", "EU-", 1},   // hundreds above 2
        {"OC-34", "OC-3", 1},                           // 340 is beyond OC's 330
        {"OC-331", "OC-33", 1},   {"AN-1", "AN-", 1},   // 100 is beyond AN's 60
        {"AN-061", "AN-06", 1},   {"EU-23", "EU-2", 1}, // 230 is beyond EU's 220
        {"EU-221", "EU-22", 1},   {"SA120", "SA-120", 0}, {"EU-0A5", "EU-05", 1},
        {"EU-0051", "EU-005", 1}, // full
    };
    for (const Case& c : cases) {
        IotaGotoBox box;
        const Typed t = typeInto(box, c.keys);
        EXPECT_EQ(t.text, c.shown) << c.keys;
        EXPECT_EQ(t.beeps, c.beeps) << c.keys;
    }
}

TEST(IotaGotoBox, DeletingBackOverTheDashIsPossible) {
    IotaGotoBox box;
    typeInto(box, "EU");
    ASSERT_EQ(box.text(), "EU-");
    EXPECT_FALSE(box.change("EU"));
    EXPECT_EQ(box.text(), "EU");
    EXPECT_FALSE(box.change("E"));
    EXPECT_EQ(box.text(), "E");
    // Typing on after the deleted dash puts it back.
    typeInto(box, "U0");
    EXPECT_EQ(box.text(), "EU-0");
}

TEST(IotaGotoBox, WholeTextsPastedAreCheckedToo) {
    struct Case {
        const char* pasted;
        const char* kept;
        bool beep;
    };
    const Case cases[] = {{"oc-112", "OC-112", false},
                          {"EU-9XY", "EU-", true},
                          {"QQ", "", true},
                          {"AF-160", "AF-160", false},
                          {"AF-161", "AF-16", true}};
    for (const Case& c : cases) {
        IotaGotoBox box;
        EXPECT_EQ(box.change(c.pasted), c.beep) << c.pasted;
        EXPECT_EQ(box.text(), c.kept) << c.pasted;
    }
}

TEST(IotaGotoBox, EnterGoesToTheRecordOfACompleteReference) {
    struct Case {
        const char* keys;
        int record;
    };
    const Case cases[] = {{"EU005", 5},   {"OC112", 1062}, {"AF001", 221}, {"SA120", 1400},
                          {"NA280", 950}, {"SA000", 1281}, // 000 goes to the continent's first reference
                          {"EU00", 0},    {"EU", 0},       {"", 0}};
    for (const Case& c : cases) {
        IotaGotoBox box;
        typeInto(box, c.keys);
        const std::string before = box.text();
        EXPECT_EQ(box.enter(), c.record) << c.keys;
        // A reference that was gone to empties the box; anything else stays for the operator to complete.
        EXPECT_EQ(box.text(), c.record ? "" : before) << c.keys;
    }
}
