#include "QsoCallLists.h"

#include <algorithm>
#include <set>

namespace veluna {

namespace {

constexpr int kOpenStart = 0;

constexpr SpecialCall call(std::string_view list, std::string_view callsign) {
    return SpecialCall{list, callsign, 0, {}, {}, false};
}

constexpr SpecialCall standIn(std::string_view list, std::string_view callsign) {
    return SpecialCall{list, callsign, 0, {}, {}, true};
}

// A one-time operation under a callsign that is given out again later (K1B was Baker Island in 2002 and a US
// special-event station since): the row holds only in the year of the operation on record, so that a later
// QSO with the same callsign is not credited to the rare entity.
constexpr SpecialCall operation(std::string_view list, std::string_view callsign, int year) {
    return SpecialCall{list, callsign, 0, {year * 10000 + 101, year * 10000 + 1231}, {}, false};
}

constexpr SpecialCall dated(std::string_view list, int entry, std::string_view callsign, QsoDateRange first,
                            QsoDateRange second = {}) {
    return SpecialCall{list, callsign, entry, first, second, false};
}

// The operations, list by list, in the order the rules use them. The dates of the undated lists belong to
// the rules (a deleted entity's own dates, an expedition's fortnight); only the dated lists carry their own.
// Sources: the published records of these operations, as collected in CallResolution.tbl of the country
// files that Debian's cqrlog-data package ships; rows marked stand-in had no such record.
constexpr SpecialCall kRows[] = {
    // Deleted entities.
    call("1B", "VQ8CB/A"), // Blenheim Reef
    call("1B", "BR/AC9A"),
    call("1B", "W9WNV/BLENHEIM"),
    standIn("1B", "VQ8BFA"),
    call("1G", "GR/AC0A"), // Geyser Reef
    call("1G", "YM0AA"),
    call("1G", "W9WNV/GEYSER"),
    standIn("1G", "FH8GR"),
    standIn("1M", "1M4A"),   // Minerva Reef
    call("7J1", "7J1RL"),    // Okino Tori-shima, 1976
    call("J2/A", "ET3ZU/A"), // Abu Ail
    call("J2/A", "OE6XG/A"),
    call("J2/A", "AA/G5ACI"),
    call("J2/A", "J20/A"),
    call("J2/A", "J20/Z"),
    standIn("J2/A", "ET3USA/A"),
    standIn("CR1O", "CR8AI"), // Portuguese Timor (CR8 was also Goa and Damao)
    standIn("CR1O", "CR10AA"),
    call("KS4-not", "KS4DX"), // Serrana Bank, not Swan Island
    call("KS4-not", "KS4KZ"),
    standIn("KS4", "KP3BZ"), // Swan Island without KS4 in the call
    call("P2/P", "P29KE"),   // Papua Territory
    call("P2/P", "VK9BP"),
    call("P2/P", "VK9HB"),
    call("P2/P", "VK9KE"),
    call("P2/P", "AX9DM"),
    call("P2/G", "P29DM"), // Territory of New Guinea
    call("P2/G", "AX9GN"),
    call("P2/G", "AX9KA"),
    call("P2/G", "VK9GG"),
    call("P2/G", "VK9KA"),
    call("P2/G", "VK9AU"),
    call("P2/G", "VK9WZ"),
    call("P2/G", "VK9BW"),
    standIn("P2/G", "VK9DR"),
    call("ST0-not", "ST0K"), // Sudan club station, not Southern Sudan
    call("VQ1", "5H3KJ/A"),  // Zanzibar under a 5H call
    call("VQ9A", "VQ9AA"),   // Aldabra
    call("VQ9A", "VQ9HCS"),
    call("VQ9A", "VQ7UU"),
    call("VQ9A", "VQ9AA/A"),
    call("VQ9A", "VQ9A/7"),
    call("VQ9A", "VQ9JW"),
    call("VQ9D", "VQ9M/D"), // Desroches
    call("VQ9D", "VQ9R/D"),
    call("VQ9D", "VQ9BC/D"),
    call("VQ9F", "F/VQ9AA"), // Farquhar, logged as VQ9AA/F
    call("VQ9F", "F/VQ9B"),
    call("VQ9F", "F/VQ9M"),
    call("ZS0", "ZS0X"), // Penguin Islands
    call("ZS0", "ZS2ER/1"),
    call("ZS0", "ZS1/DF9KH"),
    call("ZS0", "ZS1/DK9KX"),
    call("ZS0", "ZS1/DL8CM"),
    call("ZS0", "ZS1/V51DM"),
    call("ZS0", "ZS9A/1"),
    call("ZS0", "ZS9AAA/1"),
    call("ZS0", "ZS9Z/1"),
    call("ZS9", "ZS1IS"), // Walvis Bay under South African calls
    call("ZS9", "ZS3LK/3"),

    // Soviet era.
    call("4K1", "4K1ADQ"), // Bellingshausen, King George Island (South Shetlands)
    call("4K1", "4K1F"),
    call("4K1", "4K1GM"),
    call("4K1", "4K1GAG"),
    call("UA-a", "EM1AA"),
    call("UA-a", "ER1A"),
    call("4L", "EX1FFF"),
    call("EU", "EW0CL"),
    call("YL", "EO2QGL"),
    call("UN", "EO7LPK"),
    call("UA-b", "EO3ALS"),
    call("UA-b", "EW3AL"),
    call("R1F", "EO1AOK"),

    // Entity families.
    call("3D2C", "3D2CR"), // Conway Reef, 1989
    call("3D2C", "3D2WV"),
    call("3D2C", "3D2HL"),
    call("3D2C", "3D2VT"),
    call("3D2R", "3D2XR"), // Rotuma
    call("3D2R", "3D2XV"),
    call("3D2R", "3D2XX"),
    call("3Y5", "3Y5X"), // Bouvet
    call("3Y5", "3Y1VC"),
    call("3Y5", "3Y0C"),
    call("3Y5", "3Y0E"),
    call("3Y5", "3Y0J"),
    call("3Y0", "3Y1EE"), // Peter I
    call("3Y0", "3Y2GV"),
    call("3Y0", "3Y0PI"),
    call("3Y0", "3Y0X"),
    call("1S-a", "9M6OO"), // Spratly under 9M6 calls
    call("1S-a", "9M6HX"),
    call("1S-b", "9M6TCR"),
    call("1S-b", "9M6TPR"),
    call("1S-c", "9M6PO"),
    call("1S-c", "9M6US/0"),
    call("CE9-VP8S", "CE9AT"), // Chilean stations on King George Island
    call("CE9-VP8S", "CE9A"),
    call("CE9-VP8S", "CE9AP"),
    call("CE9-VP8S", "CE9ART"),
    call("CE9-VP8S", "CE9OJZ"),
    call("TO-FR", "TO0R"), // French TO calls by department
    call("TO-FR", "TO2Z"),
    call("TO-FR", "TO19A"),
    call("TO-FR", "TO1TAAF"),
    call("TO-FM", "TO0P"),
    call("TO-FM", "TO1J"),
    call("TO-FM", "TO4C"),
    call("TO-FM", "TO4OC"),
    call("TO-FM", "TO5K"),
    call("TO-FP", "TO0DX"),
    call("TO-FP", "TO2FP"),
    call("TO-FP", "TO5FP"),
    call("TO-FG", "TO0MT"),
    call("TO-FG", "TO10RR"),
    call("TO-FG", "TO11A"),
    call("TO-FG", "TO1T"),
    call("TO-FG", "TO2FG"),
    call("TO-FG", "TO2T"),
    call("TO-FG", "TO4R"),
    call("TO-FG", "TO6D"),
    call("TO-FY", "TO2A"),
    call("FO/C", "FO0CI"), // Clipperton
    call("FO/C", "FO0XX"),
    call("FO/C", "FO0AAA"),
    // Austral Islands.
    dated("FO/A", 1, "FO0ARE", {20011017, 20011105}),
    dated("FO/A", 2, "FO0AWI", {19990202, 19990210}),
    dated("FO/A", 2, "FO0XUU", {19990202, 19990210}),
    dated("FO/A", 3, "FO0CLA", {20010407, 20010422}, {20010725, 20011009}),
    dated("FO/A", 4, "FO0DEH", {19990920, 19991005}),
    dated("FO/A", 5, "FO0EEN", {19981220, 19991231}),
    dated("FO/A", 6, "FO0FI", {19980413, 19980420}),
    dated("FO/A", 6, "FO0FR", {19980413, 19980420}),
    dated("FO/A", 7, "FO0FLA", {20010910, 20010914}),
    dated("FO/A", 8, "FO/DL7FT", {20010328, 20010430}),
    dated("FO/A", 9, "FO/F6CTL", {20020620, 20020715}, {20060624, 20060630}),
    dated("FO/A", 10, "FO/HG9B", {20011015, 20011105}),
    dated("FO/A", 11, "FO/I2YSB", {20021017, 20021028}),
    dated("FO/A", 11, "FO/IK2GNW", {20021017, 20021028}),
    dated("FO/A", 12, "FO/JA8BMK", {20080214, 20080220}),
    dated("FO/A", 13, "FO/KM9D", {20060727, 20060807}),
    dated("FO/A", 14, "FO/OH6KN", {20040105, 20040118}),
    dated("FO/A", 15, "FO/UT6UD", {20130714, 20130722}),
    dated("FO/A", 16, "FO/DL1AWI", {20060201, 20060215}),
    dated("FO/A", 16, "FO/DL9AWI", {20060201, 20060215}),
    dated("FO/A", 17, "FO/DL3APO", {20100118, 20100208}),
    dated("FO/A", 17, "FO/DL5XU", {20100118, 20100208}),
    dated("FO/A", 18, "FO/G3BJ", {20090904, 20090916}),
    dated("FO/A", 19, "FO/JI1JKW", {20170501, 20170505}),
    dated("FO/A", 20, "FO/KH0PR", {20130508, 20130515}),
    call("FO/A-any", "FO0AKI"),
    call("FO/A-any", "FO/K7AR"),
    // Marquesas.
    dated("FO/M", 1, "FO0AWI", {19990117, 19990130}),
    dated("FO/M", 1, "FO0XUU", {19990117, 19990130}),
    dated("FO/M", 2, "FO0CLA", {19990531, 19990607}, {20000221, 20000320}),
    dated("FO/M", 3, "FO0FI", {19980421, 19980428}),
    dated("FO/M", 3, "FO0FR", {19980421, 19980428}),
    dated("FO/M", 4, "FO0KOL", {19990107, 19990113}),
    dated("FO/M", 4, "FO0SIL", {19990107, 19990113}),
    dated("FO/M", 5, "FO0MAC", {19980614, 19980618}),
    dated("FO/M", 5, "FO0PAP", {19980614, 19980618}),
    dated("FO/M", 6, "FO0MIZ", {19980410, 19980412}),
    dated("FO/M", 7, "FO0POM", {20001107, 20001110}),
    dated("FO/M", 8, "FO0SAI", {20011118, 20011121}),
    dated("FO/M", 9, "FO/F6CTL", {20060620, 20060624}, {20110618, 20110626}),
    dated("FO/M", 10, "FO/JI1JKW", {20021008, 20021011}),
    dated("FO/M", 10, "FO/JI1WTF", {20021008, 20021011}),
    dated("FO/M", 11, "FO/UT6UD", {20130707, 20130713}),
    dated("FO/M", 12, "FO/DJ7RJ", {20080919, 20081018}),
    dated("FO/M", 13, "FO/OH1RX", {20080109, 20080122}),
    dated("FO/M", 14, "FO/HA9G", {20060128, 20060218}),
    dated("FO/M", 15, "FO/F2HE", {19990527, 19990627}),
    // Active from the islands before its first dated trip on record.
    dated("FO/M", 16, "FO/DL5XU", {kOpenStart, 20010228}, {20060120, 20060128}),
    call("HK0M-a", "HK0TU"),      // Malpelo
    call("HK0M-b", "HK0/HK3JJH"), // Malpelo, April 2001 (logged as HK3JJH/HK0)
    call("HK0R", "HK0AA"),        // Serrana Bank, 1980
    call("HK0B", "HK0AB"),        // Bajo Nuevo, 1980
    call("JD1M", "JD1ABO"),       // Minami Torishima
    call("JD1M", "JD1ABZ"),
    call("JD1M", "JD1AHC"),
    call("JD1M", "JD1AJZ"),
    call("JD1M", "JD1BAT"),
    call("JD1M", "JD1BCK"),
    call("JD1M", "JD1BFQ"),
    call("JD1M", "JD1BYG"),
    call("JD1M", "JD1BIE"),
    call("JD1M", "JD1BIP"),
    call("JD1M", "JD1BIU"),
    call("JD1M", "JD1BIY"),
    call("JD1M", "JD1BJA"),
    call("JD1M", "JD1BJE"),
    call("JD1M", "JD1BME"),
    call("JD1M", "JD1BMM"),
    call("JD1M", "JD1BNA"),
    call("JD1M", "JD1BND"),
    call("JD1M", "JD1YAA"),
    call("JD1M", "JD1YBJ"),
    operation("KH1", "K1B", 2002),  // Baker Island
    operation("KH5K", "K5K", 2000), // Kingman Reef
    operation("KH7K", "K7C", 2005), // Kure
    operation("KH7K", "K7K", 1997), // Kure
    call("KP5-a", "KP2A/D"),        // Desecheo, June 1981
    standIn("KP5-b", "KP2DX"),      // Desecheo
    call("LU-VP8W", "LU3ZY"),       // Argentine stations: South Sandwich
    call("LU-VP8O", "LU1ZA"),       // South Orkney
    call("LU-VP8O", "LU2ZA"),
    call("LU-VP8O", "LU3ZA"),
    call("LU-VP8S", "LU1ZC"), // South Shetland
    call("LU-VP8S", "LU1ZI"),
    call("LU-VP8S", "LU1ZS"),
    call("SV/A", "SY1MA"), // Mount Athos
    call("VK0H", "VK0IR"), // Heard Island
    call("VK0H", "VK0EK"),
    call("VK0H", "VK0HI"),
    call("VK0H", "VK0CR"), // also on Macquarie, where the list below puts it
    call("VK0M", "VK0AI"), // Macquarie Island
    call("VK0M", "VK0GC"),
    call("VK0M", "VK0ANARE"),
    call("VK0M", "VK0CR"),
    call("VK0-CE9", "VK0AB"), // Australian Antarctic stations
    call("VK0-CE9", "VK0AC"),
    call("VK0-CE9", "VK0DMV"),
    call("VK0-CE9", "VK0/W3RS"),
    call("VP6D", "VP6DX"),  // Ducie Island, 2008
    call("VP8G", "VP8GEO"), // South Georgia
    call("VP8G", "VP8GAV"),
    call("VP8G", "VP8CKB"),
    call("VP8G", "VP8DIF"),
    call("VP8W", "VP8THU"), // South Sandwich
    call("VP8W", "VP8STI"),
    call("VP8O", "VP8ORK"), // South Orkney
    call("VP8O", "VP8AJM"),
    call("VP8O", "VP8CFM"),
    call("VP8O", "VP8BRT"),
    call("VP8S", "VP8AEO"), // South Shetland, with the calls of list 4K1
    call("VP8S", "VP8DJK"),
    call("VP8S", "4K1ADQ"),
    call("VP8S", "4K1F"),
    call("VP8S", "4K1GM"),
    call("VP8S", "4K1GAG"),
    call("VP8-CE9", "VP8ROT"), // Rothera, Antarctica
    // North Cook Islands under ZK1 calls.
    dated("E50", 1, "ZK1XR", {19930819, 19930825}),
    dated("E50", 1, "ZK1/ZK1AJJ", {19930819, 19930825}),
    dated("E50", 2, "ZK1AAN", {19990817, 19990819}),
    dated("E50", 3, "ZK1AF", {19820101, 19821231}),
    dated("E50", 4, "ZK1AKX", {20021017, 20021031}),
    dated("E50", 4, "ZK1APM", {20021017, 20021031}),
    dated("E50", 4, "ZK1ASQ", {20021017, 20021031}),
    dated("E50", 4, "ZK1CG", {20021017, 20021031}),
    dated("E50", 4, "ZK1TTG", {20021017, 20021031}),
    dated("E50", 4, "ZK1VVV", {20021017, 20021031}),
    dated("E50", 5, "ZK1CG", {19820206, 19820501}),
    dated("E50", 6, "ZK1AL", {19920819, 19920825}),
    dated("E50", 7, "ZK1ATV", {19951228, 19960104}),
    dated("E50", 7, "ZK1LIA", {19951228, 19960104}),
    dated("E50", 7, "ZK1NJX", {19951228, 19960104}),
    dated("E50", 8, "ZK1AXU", {20000708, 20000715}),
    dated("E50", 9, "ZK1CQ", {19891001, 19891121}),
    dated("E50", 9, "ZK1RS", {19891001, 19891121}),
    dated("E50", 10, "ZK1RS", {19920101, 19921231}),
    dated("E50", 11, "ZK1NCI", {20000127, 20000203}),
    dated("E50", 12, "ZK1NDK", {20001028, 20001104}),
    dated("E50", 12, "ZK1NJC", {20001028, 20001104}),
    dated("E50", 13, "ZK1QMA", {20010908, 20010916}),
    dated("E50", 13, "ZK1TUG", {20010908, 20010916}),
    dated("E50", 14, "ZK1SDE", {20050217, 20050224}),
    dated("E50", 14, "ZK1SDZ", {20050217, 20050224}),
    dated("E50", 14, "ZK1WET", {20050217, 20050224}),
    dated("E50", 14, "ZK1XMY", {20050217, 20050224}),
    dated("E50", 15, "ZK1XXC", {20000228, 20000304}),
    dated("E50", 16, "ZK1XXP", {19970920, 19970927}),
};

} // namespace

std::span<const SpecialCall> QsoCallLists::rows() {
    return kRows;
}

bool QsoCallLists::contains(std::string_view list, std::string_view callsign) {
    // Asked many times for every QSO of a log: the pairs once in order.
    static const std::set<std::pair<std::string_view, std::string_view>> kPairs = [] {
        std::set<std::pair<std::string_view, std::string_view>> pairs;
        for (const auto& r : kRows)
            if (!r.first.present())
                pairs.emplace(r.list, r.call);
        return pairs;
    }();
    return kPairs.count({list, callsign}) > 0;
}

bool QsoCallLists::containsOn(std::string_view list, std::string_view callsign, QsoDate date) {
    return std::any_of(std::begin(kRows), std::end(kRows), [&](const SpecialCall& r) {
        return r.list == list && r.call == callsign && (r.first.holds(date) || r.second.holds(date));
    });
}

std::size_t QsoCallLists::callCount(std::string_view list) {
    return static_cast<std::size_t>(std::count_if(std::begin(kRows), std::end(kRows),
                                                  [&](const SpecialCall& r) { return r.list == list; }));
}

std::size_t QsoCallLists::entryCount(std::string_view list) {
    std::set<int> entries;
    for (const auto& r : kRows)
        if (r.list == list && r.entry > 0)
            entries.insert(r.entry);
    return entries.size();
}

} // namespace veluna
