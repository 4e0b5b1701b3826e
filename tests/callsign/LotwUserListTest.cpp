/*
 * Tests the LoTW callsign list: exact lookup over a sorted list, lookup by the parts of a compound
 * callsign, loading from a text file with a line-length cap and a size cap, and the formatted
 * count label. Most tests build lists in memory through assign, and only the load tests write a
 * file into a temporary directory.
 */
#include "LotwUserList.h"
#include "LanguageText.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Keeps the entries in the order given, so a caller that wants every entry to be findable must
// pass them sorted.
LotwUserList listOf(const std::vector<std::string>& calls) {
    LotwUserList list;
    list.assign(calls);
    return list;
}

TEST(LotwUserList, FindsExactCallsignsOfASortedList) {
    const LotwUserList list = listOf({"W1ABC", "W1XY"});
    EXPECT_TRUE(list.FindLotwUser("W1XY"));
    EXPECT_TRUE(list.FindLotwUser("W1ABC"));
    EXPECT_FALSE(list.FindLotwUser("W1A"));
    EXPECT_FALSE(list.FindLotwUser("W1ABCD"));
    EXPECT_FALSE(list.FindLotwUser(""));
    EXPECT_FALSE(listOf({}).FindLotwUser("W1ABC"));
    EXPECT_TRUE(listOf({"W1ABC"}).FindLotwUser("W1ABC"));
}

TEST(LotwUserList, FindsEveryEntryOfListsOfAnySize) {
    // The sizes cover small counts and values around 1024. A1A sorts before every entry, Z9Z sorts
    // after all of them, and K1000005 falls between K100000 and K100001.
    for (std::size_t n : {1u, 2u, 3u, 4u, 7u, 8u, 9u, 100u, 1023u, 1024u, 1025u}) {
        std::vector<std::string> calls;
        for (std::size_t i = 0; i < n; ++i)
            calls.push_back("K" + std::to_string(100000 + i));
        const LotwUserList list = listOf(calls);
        for (const auto& c : calls)
            ASSERT_TRUE(list.FindLotwUser(c)) << c << " of " << n;
        EXPECT_FALSE(list.FindLotwUser("A1A"));
        EXPECT_FALSE(list.FindLotwUser("Z9Z"));
        EXPECT_FALSE(list.FindLotwUser("K1000005"));
    }
}

TEST(LotwUserList, ASortedListWithRepeatsAndEmptyLinesFindsWhatItHolds) {
    // Repeated entries on both sides of the 64-entry steps of the index, empty lines first.
    std::mt19937 rng(7);
    std::vector<std::string> calls = {"", ""};
    for (int i = 0; i < 3000; ++i) {
        const std::string call = "K" + std::to_string(rng() % 5000);
        for (std::uint32_t r = rng() % 4; r > 0; --r)
            calls.push_back(call);
        calls.push_back(call);
    }
    // Sorting puts the two empty strings first and groups each repeated callsign together, which
    // the lookup depends on.
    std::sort(calls.begin(), calls.end());
    const LotwUserList list = listOf(calls);
    const std::set<std::string> held(calls.begin(), calls.end());
    for (int i = 0; i < 5000; ++i) {
        const std::string call = "K" + std::to_string(i);
        ASSERT_EQ(list.FindLotwUser(call), held.contains(call)) << call;
        ASSERT_FALSE(list.FindLotwUser(call + "/P")) << call;
    }
    // The empty string is a miss even though the list holds empty lines.
    EXPECT_FALSE(list.FindLotwUser(""));
}

TEST(LotwUserList, AnUnsortedListCanMissCallsignsItHolds) {
    const LotwUserList list = listOf({"W1XY", "DL1AB", "W1ABC", "AA1A"});
    // With the list out of order the search passes over AA1A, so lookups rely on sorted input.
    EXPECT_FALSE(list.FindLotwUser("AA1A"));
    EXPECT_TRUE(list.FindLotwUser("W1ABC"));
}

TEST(LotwUserList, PartsOfACompoundCallsign) {
    const LotwUserList list = listOf({"W1ABC", "W1XY"});
    struct Case {
        const char* call;
        bool parts;
        bool user, byPart;
    };
    // Each case gives the callsign, whether its slash-separated parts are tried, the expected
    // match, and whether that match came through a part. A call found as it stands reports no part
    // match, and surrounding blanks are ignored.
    const Case cases[] = {
        {"DL/W1ABC/P", true, true, true},     {"DL/W1ABC/P", false, false, false},
        {"W1ABC/P", true, true, true},        {"W1ABC", true, true, false},
        {"  W1ABC     ", false, true, false}, {"W1ABC/P", false, false, false},
        {"KH6/W1XY", true, true, true},       {"DL/W1AB/P", true, false, false},
        {"P/X/W1XY", true, true, true},
    };
    for (const Case& c : cases) {
        const LotwCheck r = list.CheckLotwUser(c.call, c.parts);
        EXPECT_EQ(r.IsLotwUser, c.user) << c.call << " parts " << c.parts;
        EXPECT_EQ(r.IsLotwUserByPart, c.byPart) << c.call << " parts " << c.parts;
    }
}

TEST(LotwUserList, LoadsTheFirstTwelveBytesOfEachLine) {
    TempDir dir;
    const auto file = dir / LotwUserList::kFileName;
    writeBytes(file, "\r\nDL1ABC\r\nW1ABC/ABCDEFGHIJ\r\nW1XY\nZZ9ZZ");
    LotwUserList list;
    TSettings settings;
    ASSERT_TRUE(list.LoadLotwUsers(file, settings));
    // The leading empty line counts, so there are five entries: the empty line, DL1ABC, the line
    // cut to W1ABC/ABCDEF, W1XY and the unterminated ZZ9ZZ. Both CRLF and a bare LF end a line.
    EXPECT_EQ(list.count(), 5u);
    EXPECT_TRUE(list.FindLotwUser("W1ABC/ABCDEF"));
    EXPECT_FALSE(list.FindLotwUser("W1ABC/ABCDEFGHIJ"));
    EXPECT_TRUE(list.FindLotwUser("ZZ9ZZ"));
    EXPECT_TRUE(settings.LotwSearch);

    // A file that cannot be opened leaves the list as it was; an empty one switches LoTW search off.
    EXPECT_FALSE(list.LoadLotwUsers(dir / "missing.txt", settings));
    EXPECT_EQ(list.count(), 5u);
    writeBytes(file, "");
    ASSERT_TRUE(list.LoadLotwUsers(file, settings));
    EXPECT_EQ(list.count(), 0u);
    EXPECT_FALSE(settings.LotwSearch);
}

TEST(LotwUserList, HoldsAtMostOneHundredThousandCallsigns) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 100005; ++i)
        text += "K" + std::to_string(1000000 + i) + "\r\n";
    writeBytes(dir / LotwUserList::kFileName, text);
    LotwUserList list;
    ASSERT_TRUE(list.LoadLotwUsers(dir / LotwUserList::kFileName));
    // K1000000 to K1099999 are the first one hundred thousand lines, so the last one kept is found
    // and the next line is dropped.
    EXPECT_EQ(list.count(), LotwUserList::kCapacity);
    EXPECT_TRUE(list.FindLotwUser("K1099999"));
    EXPECT_FALSE(list.FindLotwUser("K1100000"));
}

TEST(LotwUserList, CountLabel) {
    LanguageText texts;
    texts.set(171, "(%.0n known calls)");
    // The %.0n placeholder takes the count with thousands separators. A text that lacks it falls
    // back to the built-in English label.
    EXPECT_EQ(listOf(std::vector<std::string>(12345, "X")).countLabel(texts), "(12,345 known calls)");
    texts.set(171, "no number here %s");
    EXPECT_EQ(listOf({"A", "B"}).countLabel(texts), "(2 known callsigns)");
}

} // namespace
