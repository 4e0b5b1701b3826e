// The in-memory index must answer exactly as the literal scan of COUNTRY.DAT: same entity prefix, matched
// prefix, zone, name and position for every callsign, over the shipped table and over a file full of
// oddities.

#include "CountryFileScan.h"
#include "CountryLineFormat.h"
#include "CountryTable.h"
#include "PrefixResolver.h"
#include "TempDir.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <set>
#include <thread>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kShipped = std::filesystem::path(VELUNA_DATA) / kCountryFileName;
const std::filesystem::path kQuirks = std::filesystem::path(VELUNA_FIXTURES) / "callsign/COUNTRY-quirks.DAT";

// Every prefix that an index line of the file lists, in file order, and every 16th of its whole callsigns
// ("=3Y0J"): the shipped table holds some twenty thousand, and the literal scan reads the file for each.
std::vector<std::string> listedPrefixes(const std::filesystem::path& file) {
    std::size_t wholeCalls = 0;
    std::vector<std::string> prefixes;
    std::set<std::string> seen;
    std::string text = readBytes(file);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = countryLineView(std::string_view(text).substr(start, end - start), 0);
        start = end + 1;
        if (!isCountryIndexLine(line))
            continue;
        for (std::size_t open = 0, close = line.find('#', 1); close != std::string_view::npos;
             open = close, close = line.find('#', close + 1)) {
            const std::string prefix(line.substr(open + 1, close - open - 1));
            if (!prefix.starts_with("=") || wholeCalls++ % 16 == 0)
                if (seen.insert(prefix).second)
                    prefixes.push_back(prefix);
        }
    }
    return prefixes;
}

// Callsigns as clusters spot them: plain, portable, with a prefix before or after, maritime, and the forms
// the special rules look at.
std::vector<std::string> callCorpus(const std::vector<std::string>& prefixes) {
    std::vector<std::string> calls = {
        "W1ABC",    "W1ABC/MM", "DL1ABC/BEACO", "FR5ZU/B",   "W1ABC/P",   "W1ABC/P5",   "W1ABC/QRP",
        "W1ABC/LH", "W1ABC/4",  "W1ABC/KH6",    "KH6XX/4",   "KG4AB",     "KG4ABC",     "KG4AB/P",
        "VP6DX/D",  "VP6DX",    "OP/ANT",       "W1XYZ",     "3D2AB/C",   "3D2AB/R",    "FK8AB/C",
        "FR5AB/G",  "FR5AB/T",  "FR5AB/E",      "SV2ASP/A",  "VK9KC",     "VK9KW",      "AL7AB/1",
        "AH6AB/P",  "W1ABC/F",  "W1ABC/DL",     "KH6/W1ABC", "EA8/DL1AB", "IK0ABC/IS0", "UA0ABC",
        "R1FJA",    "JD1MAA",   "JD1BMM",       "3Y0J",      "3Y0X",      "CE9AB",      "VP8DFK",
        "KC4AAA",   "4U1ITU",   "4U1UN",        "TX0C",      "TX5A",      "E51ABC",     "E50X",
        "9M2/PG5M", "pa3abc",   "  DL1ABC",     "DL#1",      "#K#",       "",           "1",
        "Q",        "ZZ9ZZ",    "G4ABC/M",      "MM0ABC",    "2E0ABC",    "VE3ABC/VY1", "VE2ABC",
        "BY1AA",    "BV9P/BY4", "ZS8Z",         "VK0EK",     "VK9XY",     "VK9CZ",      "VK9LA",
        "VK9NS",    "VK9MA",    "VK9WA",        "OH0Z",      "OJ0B",      "JW5E",       "JX9A",
        "ZD7X",     "ZD8Z",     "ZD9A",         "VQ9LA",     "ZL7A",      "ZL8X",       "ZL9HR",
    };
    // Every listed prefix once as a callsign; the other forms on every 16th, which keeps the literal scan's
    // share of the run short.
    for (std::size_t i = 0; i < prefixes.size(); ++i) {
        const std::string& p = prefixes[i];
        if (p.starts_with("=")) { // a whole callsign, as written and portable
            calls.push_back(p.substr(1));
            calls.push_back(p.substr(1) + "/P");
            continue;
        }
        calls.push_back(p + "1AB");
        if (i % 16 == 0) {
            calls.push_back(p);
            calls.push_back(p + "0XYZ/P");
            calls.push_back("W1AB/" + p);
            calls.push_back(p + "/DL1AB");
        }
    }
    return calls;
}

struct Resolution {
    std::string entity;
    std::string matched;
    TCountryRec country;
    bool operator==(const Resolution&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Resolution& r) {
    return os << "[" << r.entity << "|" << r.matched << "|" << r.country.Name << "|" << r.country.WazZone
              << "|" << r.country.Latitude << "|" << r.country.Longitude << "]";
}

Resolution resolve(PrefixResolver& resolver, const std::string& call) {
    Resolution r;
    r.entity = resolver.resolveEntity(call);
    r.matched = resolver.matchedPrefix();
    r.country = resolver.currentCountry();
    return r;
}

void compareOn(const std::filesystem::path& file) {
    CountryTable indexed(file);
    CountryFileScan literal(file);
    TSettings settings;
    settings.DxccLinks = {{"W1XYZ       ", "KH6 "}};
    PrefixResolver fast(indexed, settings);
    PrefixResolver slow(literal, settings);

    const auto prefixes = listedPrefixes(file);
    ASSERT_FALSE(prefixes.empty());
    for (const std::string& p : prefixes) {
        for (const std::size_t limit : {std::size_t{0}, kCountryWindowLineLimit}) {
            indexed.refresh();
            EXPECT_EQ(indexed.FindCountryBlock(p, limit), literal.FindCountryBlock(p, limit)) << p;
            EXPECT_EQ(indexed.ReadCountryLine(), literal.ReadCountryLine()) << p;
        }
    }
    // Every listed prefix taken as a key, and each data line's own key (the rules find entities so).
    std::set<std::string> keys(prefixes.begin(), prefixes.end());
    const std::string content = readBytes(file);
    for (std::size_t start = 0; start < content.size();) {
        const std::size_t end = std::min(content.find('\n', start), content.size());
        const std::string line = content.substr(start, end - start);
        if (!line.empty() && line[0] != '#')
            keys.insert(std::string(countryMainPrefixField(line)));
        start = end + 1;
    }
    for (const std::string& key : keys)
        EXPECT_EQ(indexed.FindEntityByKey(key), literal.FindEntityByKey(key)) << key;
    const auto calls = callCorpus(prefixes);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // Suffix rejection is off for the clicked callsigns of the country information only.
        const bool rejection = i % 8 != 0;
        fast.setSuffixRejection(rejection);
        slow.setSuffixRejection(rejection);
        ASSERT_EQ(resolve(fast, calls[i]), resolve(slow, calls[i])) << calls[i];
    }
    EXPECT_EQ(resolve(fast, "W1XYZ       "), resolve(slow, "W1XYZ       "));
}

TEST(IndexedVsLiteral, AgreeOverTheShippedTable) {
    compareOn(kShipped);
}

TEST(IndexedVsLiteral, AgreeOverAFileFullOfOddities) {
    compareOn(kQuirks);
}

TEST(IndexedVsLiteral, AgreeAfterTheFileIsEdited) {
    TempDir dir;
    const auto file = dir / kCountryFileName;
    writeBytes(file, readBytes(kQuirks));
    CountryTable indexed(file);
    CountryFileScan literal(file);
    TSettings settings;
    PrefixResolver fast(indexed, settings);
    PrefixResolver slow(literal, settings);
    EXPECT_EQ(resolve(fast, "KH6XX"), resolve(slow, "KH6XX"));
    writeBytes(file, "#KH6#\r\nKH7 Edited 1 2 3 4 5\r\n");
    // The index sees the edit a moment after it, the scan at once.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    Resolution edited = resolve(fast, "KH6XX");
    while (edited.entity != "KH7" && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        edited = resolve(fast, "KH6XX");
    }
    EXPECT_EQ(edited.entity, "KH7");
    EXPECT_EQ(edited, resolve(slow, "KH6XX"));
}

} // namespace
