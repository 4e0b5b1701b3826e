#pragma once

// The public country file cty.dat turned into COUNTRY.DAT, byte for byte as tools/country/make-country-dat.py
// makes it:
//   * one entity per entity of cty.dat, filed under its key; the entries whose primary prefix begins with
//     '*' (European Turkey, Sicily...) are not entities: their prefixes go to the entity they count for;
//   * every prefix is listed, whatever its length, and every whole callsign, written "=CALL" (a search for a
//     prefix of one to four characters never matches such an entry, so a table read by prefix alone still
//     answers as before);
//   * prefixes and callsigns whose zones, position, UTC offset or continent differ from the entity's (the
//     (cq), [itu], <lat/long>, ~offset~ and {continent} overrides) and the '*' entries get a block of their
//     own after the entity's main block, with the same key and name;
//   * a '*' entry the entries do not name goes, prefix by prefix, to the entity each prefix resolves to
//     without it (longest prefix, or the whole callsign), and the conversion says so in a notice;
//   * a whole callsign cty.dat lists for two entities stays with the first in file order (real entities
//     before '*' entries); the conversion says so in a notice;
//   * the key is listed in the main block only when cty.dat gives it to the entity: a key that is another
//     entity's prefix (Montenegro's YU6) catches no callsign; an entity listed by no prefix keeps its data
//     line behind an empty index line, to be found by its key;
//   * a prefix that cty.dat gives to two entities is left to the one whose key it is;
//   * names (cty.dat's or the entry's) become one word; longitudes are turned to east positive.
// The data line ends with the continent, after the longitude. Input that does not read as a whole country
// file (truncated, a malformed line or override, a prefix listed for two entities) is refused with the
// reason.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

// What cty.dat does not say itself about one of its entries, found by its primary prefix ("4O", "*TA1").
struct CountryFileEntry {
    std::string key;  // the entity key; for a '*' entry, the key of the entity it counts for
    std::string name; // the entity's name when it is not cty.dat's own (cty.csv's "United States",
                      // "Turkey" for the Asiatic part); empty: cty.dat's
};

struct CountryFileConversion {
    bool ok = false;
    std::string table; // the bytes of COUNTRY.DAT
    std::string error; // why the input was refused
    int entities = 0;
    int wholeCallsigns = 0;           // whole-callsign entries in the table
    std::vector<std::string> notices; // what was taken otherwise than the file says, for the operator
};

class CountryFileConverter {
public:
    static constexpr std::size_t kMaxLine = 80;
    // Longer than any prefix or callsign (its overrides aside); a longer entry is not one.
    static constexpr std::size_t kMaxEntry = 24;
    static constexpr std::size_t kMaxName = 40;
    // More than any country file holds; a bigger input is not a country file.
    static constexpr std::size_t kMaxInput = 16 * 1024 * 1024;

    // entries: by primary prefix; an entity without an entry is filed under its primary prefix, a '*' entry
    // without one is spread over the entities its prefixes resolve to.
    explicit CountryFileConverter(std::map<std::string, CountryFileEntry> entries);

    CountryFileConversion convert(std::string_view countryFile) const;

    // "St. Kitts & Nevis" -> "St.Kitts&Nevis": the data line has no room for blanks.
    static std::string oneWord(std::string_view name);
    // The country file counts longitude positive west, the table east: "-19.28" -> "19.28", "91.87" ->
    // "-91.87"; a zero stays unsigned.
    static std::string eastPositive(std::string_view westPositive);

private:
    std::map<std::string, CountryFileEntry> entries_;
};

} // namespace veluna
