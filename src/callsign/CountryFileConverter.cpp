/*
 * Turns the text of a country file into the COUNTRY.DAT table in stages that must run in this
 * order. readCountryFile checks the lines and cuts them into raw entities; convert files each real
 * entity under its key and feeds its entries through readEntry and addListing, which group them by
 * Place and record in a shared CallOwners who owns each whole callsign. Known '*' entries follow,
 * and only then are unknown ones spread, since spreadUnknownEntry resolves against everything
 * listed so far. Any Refusal thrown on the way is caught in convert and turns the result into an
 * error.
 */
#include "CountryFileConverter.h"

#include "TextUtil.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace veluna {

namespace {

// The zones, position, UTC offset and continent a prefix or callsign counts for.
struct Place {
    int cq = 0;
    int itu = 0;
    // The position and UTC offset stay text, already checked by isDecimal, and are written out as
    // read; only the longitude is turned, by eastPositive, when the data line is made.
    std::string lat;
    std::string lon; // positive west, as the country file has it
    std::string utc;
    std::string continent;
    // The defaulted equality compares every field, text by text, so "1.0" and "1" make two
    // different places and two groups.
    bool operator==(const Place&) const = default;
};

// The entries that count for one place: prefixes, and whole callsigns written "=CALL".
struct Group {
    Place place;
    // In the order they were added; whole callsigns keep their leading '='.
    std::vector<std::string> listings;
};

struct Entity {
    // The entry's key for a known primary prefix, else the primary prefix itself; at most four
    // characters, as convert checks.
    std::string key;
    std::string name;
    Place place;
    std::vector<Group> groups;    // in order of first appearance
    std::set<std::string> listed; // every entry of the entity, once, in the first place it was given
};

// One entry of the country file: header fields and its prefixes.
struct RawEntity {
    std::string name;
    // As written, with any leading '*' that marks an entry that is not an entity.
    std::string primary;
    Place place;
    std::vector<std::string> entries;
};

// Thrown by every check of the conversion and caught only in convert, which turns it into the
// result's error.
struct Refusal {
    std::string reason;
};

// An optional sign, at least one digit, then optionally '.' and at least one more digit: "-19.28"
// and "7" pass, "5.", ".5" and "+" do not.
bool isDecimal(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    const std::size_t digits = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    if (i == digits)
        return false;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == fraction)
            return false;
    }
    return i == s.size();
}

// A whole-text integer from 0 to 99: "05" gives 5; "", "-1", "100" and "4a" give nothing, and
// from_chars takes no '+'.
std::optional<int> zone(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0 || value > 99)
        return std::nullopt;
    return value;
}

// The two letters of a continent (AF, AN, AS, EU, NA, OC, SA), as the country file writes them.
bool isContinent(std::string_view s) {
    return s.size() == 2 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
           });
}

// The search resumes after the inserted text, so what a replacement produced is never matched
// again.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The characters of a prefix in a country file; anything else (a '#' above all, which starts an index line
// of the table) is no prefix.
bool isPrefixText(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
    });
}

// Printable ASCII only, blank included; an empty name passes. A byte above 0x7E fails whether char
// is signed or not.
bool isPlainText(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Splits at '\n' and drops one '\r' before it, so CR LF and LF files read alike; a final '\n' adds
// no empty line, which keeps lines.back() the file's real last line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// A line starting with a non-blank character is an entity line of colon-separated fields (name,
// CQ, ITU, continent, latitude, longitude, UTC offset, primary prefix); the indented lines after
// it hold its entries, separated by ',' and closed by ';'. Blank lines are skipped anywhere.
std::vector<RawEntity> readCountryFile(std::string_view text) {
    std::vector<RawEntity> raw;
    bool open = false; // the last entity still waits for its ';'
    std::string pending;
    const std::vector<std::string_view> lines = splitLines(text);
    for (const std::string_view line : lines) {
        if (trim(line).empty())
            continue;
        if (!isBlank(line.front())) {
            // A new entity line while the previous entity is still open means that entity's ';' is
            // missing.
            if (open)
                throw Refusal{"the prefixes of " + raw.back().primary + " do not end with ';'"};
            std::vector<std::string> fields;
            // Splits at every ':' and keeps the piece after the last one too, so the usual
            // trailing ':' adds an empty ninth field that is ignored.
            for (std::size_t start = 0;;) {
                const std::size_t colon = line.find(':', start);
                fields.push_back(trim(line.substr(start, colon - start)));
                if (colon == std::string_view::npos)
                    break;
                start = colon + 1;
            }
            // A short entity line that is the very last line, after at least one good entity,
            // reads as a cut-off file; the same line anywhere else gets the plainer message below.
            if ((fields.size() < 8 || fields[7].empty()) && !raw.empty() &&
                line.data() == lines.back().data())
                throw Refusal{"the country file ends in the middle of an entity line (truncated?)"};
            if (fields.size() < 8 || fields[7].empty())
                throw Refusal{"not an entity line of a country file: " + std::string(line)};
            const auto cq = zone(fields[1]);
            const auto itu = zone(fields[2]);
            if (!cq || !itu || !isDecimal(fields[4]) || !isDecimal(fields[5]) || !isDecimal(fields[6]))
                throw Refusal{"zones or position that are not numbers: " + std::string(line)};
            if (!isContinent(fields[3]))
                throw Refusal{"a continent that is not one: " + std::string(line)};
            // The bool skips one character for a '*' primary, so "*TA1" is checked as "TA1" but
            // stored with its '*', which later tells '*' entries apart.
            const std::string_view primary = std::string_view(fields[7]).substr(fields[7].front() == '*');
            if (!isPrefixText(primary))
                throw Refusal{"a primary prefix that is no prefix: " + fields[7]};
            if (!isPlainText(fields[0]))
                throw Refusal{"an entity name that is not plain text, before " + fields[7]};
            raw.push_back({fields[0],
                           fields[7],
                           Place{*cq, *itu, fields[4], fields[5], fields[6], upper(fields[3])},
                           {}});
            open = true;
            continue;
        }
        if (!open)
            throw Refusal{"prefixes outside an entity: " + trim(line)};
        const std::string rest = trim(line);
        // Entries end at ',' or ';' and empty pieces (",," or a trailing ',') are dropped; running
        // up to start == rest.size() still reads the piece after the line's last ','. A ';' closes
        // the entity and must be the last thing on its line.
        for (std::size_t start = 0; start <= rest.size();) {
            std::size_t end = rest.find_first_of(",;", start);
            const std::string entry = trim(rest.substr(start, end - start));
            if (!entry.empty())
                raw.back().entries.push_back(entry);
            if (end == std::string_view::npos)
                break;
            if (rest[end] == ';') {
                if (!trim(rest.substr(end + 1)).empty())
                    throw Refusal{"text after the ';' of " + raw.back().primary};
                open = false;
                break;
            }
            start = end + 1;
        }
    }
    if (open)
        throw Refusal{"the country file ends in the middle of " + raw.back().primary + " (truncated?)"};
    if (raw.empty())
        throw Refusal{"no entity in the country file"};
    return raw;
}

// "AA0(4)[7]" -> the prefix AA0 with CQ zone 4 and ITU zone 7; "=3Y0J" -> the whole callsign; the other
// overrides are a position <lat/long>, a continent {XX} and a UTC offset ~hours~. Whatever the entry does not
// override is the entity's.
std::pair<std::string, Place> readEntry(const std::string& entry, const Place& entityPlace) {
    // The entry is never empty here: readCountryFile keeps only non-empty entries.
    const bool whole = entry.front() == '=';
    const std::size_t cut = entry.find_first_of("([<{~");
    // cut counts from the entry's start, so with the '=' skipped the length shrinks by one:
    // "=3Y0J(12)" has cut 5 and gives base "3Y0J"; without an override the base runs to the end.
    const std::string base = entry.substr(whole ? 1 : 0, cut == std::string::npos ? cut : cut - whole);
    if (!isPrefixText(base) || base.size() > CountryFileConverter::kMaxEntry)
        throw Refusal{"a listed prefix that is no prefix: " + entry};
    Place place = entityPlace;
    // Overrides must follow one another directly: a character that opens none leaves end at npos
    // and refuses the entry. For "AA0(4)[7]" the loop reads "4" from 3 to 5, then "7" from 6 to 8,
    // and stops at the end.
    for (std::size_t at = cut; at < entry.size();) {
        static constexpr std::string_view kOpen = "([<{~";
        static constexpr std::string_view kClose = ")]>}~";
        const std::size_t kind = kOpen.find(entry[at]);
        // '~' opens and closes alike, so its close is searched from the character after the
        // opening one.
        const std::size_t end = kind == std::string_view::npos ? kind : entry.find(kClose[kind], at + 1);
        if (end == std::string::npos)
            throw Refusal{"an override that is not understood: " + entry};
        const std::string_view value = std::string_view(entry).substr(at + 1, end - at - 1);
        // kind indexes kOpen: 0 '(' CQ zone, 1 '[' ITU zone, 2 '<' position, 3 '{' continent, 4
        // '~' UTC offset.
        if (kind <= 1) {
            const auto z = zone(value);
            if (!z)
                throw Refusal{"a zone that is not a number: " + entry};
            (kind == 0 ? place.cq : place.itu) = *z;
        } else if (kind == 2) {
            // Split at the first '/'; both halves must be decimal, as in "<12.5/-70>".
            const std::size_t slash = value.find('/');
            if (slash == std::string_view::npos || !isDecimal(value.substr(0, slash)) ||
                !isDecimal(value.substr(slash + 1)))
                throw Refusal{"a position that is not understood: " + entry};
            place.lat = value.substr(0, slash);
            place.lon = value.substr(slash + 1);
        } else if (kind == 3) {
            if (!isContinent(value))
                throw Refusal{"a continent that is not one: " + entry};
            place.continent = upper(value);
        } else {
            if (!isDecimal(value))
                throw Refusal{"a UTC offset that is not a number: " + entry};
            place.utc = value;
        }
        at = end + 1;
    }
    return {whole ? "=" + base : base, place};
}

// Who a whole callsign counts for: the first entity that lists it, in the order the entries are added.
struct CallOwners {
    // Keyed by the listing with its '='; the value is the key of the entity that took it first.
    std::map<std::string, std::string> owner;
    std::vector<std::string> conflicts; // "=CALL (first, later)"
};

bool isWholeCall(std::string_view listing) {
    return listing.front() == '=';
}

// Whole callsigns are checked across entities through calls, prefixes only within the entity. A
// callsign another entity already owns is recorded as a conflict and not listed here; one this
// entity owns goes on to the duplicate check.
void addListing(Entity& entity, std::string listing, const Place& place, CallOwners& calls) {
    if (isWholeCall(listing)) {
        const auto [at, added] = calls.owner.emplace(listing, entity.key);
        if (!added && at->second != entity.key) {
            calls.conflicts.push_back(listing + " (" + at->second + ", " + entity.key + ")");
            return;
        }
    }
    if (!entity.listed.insert(listing).second)
        return; // given twice: the first place stands
    // Listings with equal places share one group; a new place opens a group at the end, so groups
    // keep the order their places first appeared in.
    auto group = std::find_if(entity.groups.begin(), entity.groups.end(),
                              [&](const Group& g) { return g.place == place; });
    if (group == entity.groups.end())
        group = entity.groups.insert(entity.groups.end(), Group{place, {}});
    group->listings.push_back(std::move(listing));
}

// Each entry is read against place, the header place of the line it came from; for a known '*'
// entry that is the '*' line's place, not the owning entity's.
void addEntries(Entity& entity, const Place& place, const std::vector<std::string>& entries,
                CallOwners& calls) {
    for (const std::string& entry : entries) {
        auto [listing, own] = readEntry(entry, place);
        addListing(entity, std::move(listing), own, calls);
    }
}

// A '*' entry the program does not know: each of its prefixes and callsigns goes to the entity it resolves to
// without the entry (the callsign's own entity, else the longest prefix another entity lists), with the
// entry's own place. Returns the notice for the operator.
std::string spreadUnknownEntry(const RawEntity& r, std::vector<Entity>& entities,
                               const std::map<std::string, std::size_t>& byKey, CallOwners& calls) {
    // Rebuilt on each call, so listings added by an earlier spread also resolve later unknown
    // entries; entities are walked in file order, so the first lister of a prefix wins.
    std::map<std::string, std::string> prefixOwner; // the first entity that lists a prefix, its key's own
    for (const Entity& e : entities)
        for (const std::string& listing : e.listed)
            if (!isWholeCall(listing))
                prefixOwner.emplace(listing, e.key);
    // A key listed by its own entity points to that entity, whoever listed it first.
    for (const Entity& e : entities)
        if (e.listed.count(e.key))
            prefixOwner[e.key] = e.key;

    std::set<std::string> destinations;
    int unresolved = 0;
    for (const std::string& entry : r.entries) {
        auto [listing, place] = readEntry(entry, r.place);
        std::string key;
        // Only whole callsigns are in calls.owner, so a prefix never matches here; a callsign
        // already owned goes straight to its owner.
        if (const auto owned = calls.owner.find(listing); owned != calls.owner.end())
            key = owned->second;
        const std::string_view text = std::string_view(listing).substr(isWholeCall(listing) ? 1 : 0);
        // Longest match first: "=TA1ABC" tries TA1ABC, TA1AB, TA1A, TA1, TA and T, and takes the
        // first prefix some entity lists.
        for (std::size_t n = text.size(); key.empty() && n > 0; --n)
            if (const auto found = prefixOwner.find(std::string(text.substr(0, n)));
                found != prefixOwner.end())
                key = found->second;
        if (key.empty()) {
            ++unresolved;
            continue;
        }
        destinations.insert(key);
        // The listing keeps the '*' entry's place with its own overrides, so it gets a block of
        // its own when that place differs from the entity's; addListing may still drop it as a
        // duplicate.
        addListing(entities[byKey.at(key)], std::move(listing), place, calls);
    }
    std::string notice = "the entry " + r.primary + " (" + r.name +
                         ") is no entity VELUNA knows: its prefixes count for the entities they resolve to "
                         "without it (";
    // destinations is a set, so keys come out sorted and once each; only the first follows '('
    // without a comma, and with none resolved the list stays "()".
    for (const std::string& key : destinations)
        notice += (notice.back() == '(' ? "" : ", ") + key;
    notice += ")";
    if (unresolved > 0)
        notice += "; " + std::to_string(unresolved) + " resolve to none and are left out";
    return notice;
}

// Writes "#P1#P2#...#" lines, starting a new one before a line would pass kMaxLine; a listing has
// at most 25 characters ('=' and 24), so each fits a fresh line. With no prefixes a lone "#" line
// is written.
void appendIndexLines(std::string& out, const std::vector<std::string>& prefixes) {
    std::string line = "#";
    for (const std::string& prefix : prefixes) {
        if (line.size() + prefix.size() + 1 > CountryFileConverter::kMaxLine) {
            out += line + "\r\n";
            line = "#";
        }
        line += prefix + "#";
    }
    out += line + "\r\n";
}

void appendDataLine(std::string& out, const Entity& entity, const Place& place) {
    // Key 4 wide, name 40, ITU then CQ zone 2 each, UTC offset 6, latitude 7, longitude 8, each
    // followed by a blank, then the continent; at these widths the line is 78 characters, and a
    // longer one is refused.
    std::string line = padRight(entity.key, 4) + " " + padRight(entity.name, CountryFileConverter::kMaxName) +
                       " " + padLeft(std::to_string(place.itu), 2) + " " +
                       padLeft(std::to_string(place.cq), 2) + " " + padLeft(place.utc, 6) + " " +
                       padLeft(place.lat, 7) + " " +
                       padLeft(CountryFileConverter::eastPositive(place.lon), 8) + " " + place.continent;
    if (line.size() > CountryFileConverter::kMaxLine)
        throw Refusal{"a data line longer than 80 characters: " + line};
    out += line + "\r\n";
}

} // namespace

CountryFileConverter::CountryFileConverter(std::map<std::string, CountryFileEntry> entries)
    : entries_(std::move(entries)) {}

// Joins " & " and ". " first, then turns each run of blanks into one '-': "Isle of Man" gives
// "Isle-of-Man", "Bosnia  Herzegovina" gives "Bosnia-Herzegovina". The result is cut to kMaxName.
std::string CountryFileConverter::oneWord(std::string_view name) {
    std::string text = replaceAll(replaceAll(trim(name), " & ", "&"), ". ", ".");
    std::string word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isBlank(text[i])) {
            word += text[i];
            continue;
        }
        word += '-';
        while (i + 1 < text.size() && isBlank(text[i + 1]))
            ++i;
    }
    return cut(word, kMaxName);
}

// Drops the sign, then leading zeros while the next character is no '.', so "007.5" becomes "7.5"
// and "0.5" stays; the sign is flipped, except that a value of only '0' and '.' stays unsigned:
// "+00.00" gives "0.00".
std::string CountryFileConverter::eastPositive(std::string_view westPositive) {
    std::string_view digits = westPositive;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    while (digits.size() > 1 && digits.front() == '0' && digits[1] != '.')
        digits.remove_prefix(1);
    const bool zero = digits.find_first_not_of("0.") == std::string_view::npos;
    return (negative || zero ? "" : "-") + std::string(digits);
}

CountryFileConversion CountryFileConverter::convert(std::string_view countryFile) const {
    CountryFileConversion result;
    // Both checks run before any parsing; their refusals leave the result empty with ok false.
    if (countryFile.size() > kMaxInput) {
        result.error = "the file is too big to be a country file";
        return result;
    }
    if (countryFile.find('\0') != std::string_view::npos) {
        result.error = "the file holds binary data, not a country file";
        return result;
    }
    try {
        const std::vector<RawEntity> raw = readCountryFile(countryFile);
        std::vector<Entity> entities;
        std::map<std::string, std::size_t> byKey;
        CallOwners calls;
        std::vector<const RawEntity*> unknown; // '*' entries and entities the program cannot file
        // Real entities first, in file order, so their whole callsigns are owned before any '*'
        // entry's and byKey holds every entity before '*' entries look up their owner.
        for (const RawEntity& r : raw) {
            if (r.primary.front() == '*')
                continue;
            const auto known = entries_.find(r.primary);
            Entity e;
            e.key = known != entries_.end() ? known->second.key : r.primary;
            // A key that is empty, '*'-marked or longer than the data line's four columns files no
            // entity; its entries are spread like those of an unknown '*' entry.
            if (e.key.empty() || e.key.front() == '*' || e.key.size() > 4) {
                unknown.push_back(&r);
                continue;
            }
            e.name =
                oneWord(known != entries_.end() && !known->second.name.empty() ? known->second.name : r.name);
            e.place = r.place;
            // The index is taken before push_back, so it is the position e will have in entities.
            if (!byKey.emplace(e.key, entities.size()).second)
                throw Refusal{"two entities share the key " + e.key};
            addEntries(e, r.place, r.entries, calls);
            entities.push_back(std::move(e));
        }
        for (const RawEntity& r : raw) {
            if (r.primary.front() != '*')
                continue;
            const auto known = entries_.find(r.primary);
            // A '*' entry joins its owner only when its entry names a key that is an entity;
            // otherwise it is spread below.
            const auto owner = known == entries_.end() ? byKey.end() : byKey.find(known->second.key);
            if (owner == byKey.end())
                unknown.push_back(&r);
            else
                addEntries(entities[owner->second], r.place, r.entries, calls);
        }
        // In the order collected (unfilable real entities, then '*' entries), each against all
        // listings made so far.
        for (const RawEntity* r : unknown)
            result.notices.push_back(spreadUnknownEntry(*r, entities, byKey, calls));
        if (!calls.conflicts.empty())
            result.notices.push_back(
                std::to_string(calls.conflicts.size()) +
                " whole callsigns are listed for two entities; each counts for the first: " +
                calls.conflicts.front() + (calls.conflicts.size() > 1 ? " ..." : ""));

        // Whether an entity with this key exists and lists prefix itself, in any of its groups.
        auto owns = [&](const std::string& key, const std::string& prefix) {
            const auto at = byKey.find(key);
            return at != byKey.end() && entities[at->second].listed.count(prefix) > 0;
        };
        std::vector<const Entity*> sorted;
        for (const Entity& e : entities)
            sorted.push_back(&e);
        std::sort(sorted.begin(), sorted.end(),
                  [](const Entity* a, const Entity* b) { return a->key < b->key; });
        std::map<std::string, std::string> listed;
        for (const Entity* entity : sorted) {
            const Entity& e = *entity;
            // The main place comes first, then each group place that differs from it, in group
            // order; group places are distinct by construction, so each block is written once.
            std::vector<const Place*> places{&e.place};
            for (const Group& g : e.groups)
                if (!(g.place == e.place))
                    places.push_back(&g.place);
            for (std::size_t n = 0; n < places.size(); ++n) {
                std::vector<std::string> listings;
                // The key heads the main block whenever the entity lists it, whichever group it
                // came in; below it is skipped wherever it appears.
                if (n == 0 && owns(e.key, e.key))
                    listings.push_back(e.key);
                const auto group = std::find_if(e.groups.begin(), e.groups.end(),
                                                [&](const Group& g) { return g.place == *places[n]; });
                if (group != e.groups.end()) {
                    for (const std::string& listing : group->listings) {
                        // A prefix the country file gives to two entities belongs to the one whose key it is
                        // (CE9 is Antarctica, not the South Shetlands).
                        const bool another =
                            listing != e.key && byKey.count(listing) && owns(listing, listing);
                        if (another || listing == e.key)
                            continue;
                        listings.push_back(listing);
                    }
                }
                // The main block is always written, even with no listing (a lone "#" line before
                // the data line); another block whose listings all went elsewhere is left out.
                if (listings.empty() && n > 0)
                    continue;
                for (const std::string& listing : listings) {
                    // listed spans the whole table, so a listing two entities would both write
                    // refuses the input.
                    if (const auto [at, added] = listed.emplace(listing, e.key); !added)
                        throw Refusal{listing + " is listed for " + at->second + " and " + e.key};
                    result.wholeCallsigns += isWholeCall(listing) ? 1 : 0;
                }
                appendIndexLines(result.table, listings);
                appendDataLine(result.table, e, *places[n]);
            }
        }
        result.entities = static_cast<int>(entities.size());
        result.ok = true;
    } catch (const Refusal& refusal) {
        result.table.clear();
        result.notices.clear();
        result.wholeCallsigns = 0;
        result.error = refusal.reason;
    }
    return result;
}

} // namespace veluna
