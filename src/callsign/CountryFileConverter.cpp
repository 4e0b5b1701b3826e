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

// The zones and position a prefix counts for.
struct Place {
    int cq = 0;
    int itu = 0;
    std::string lat;
    std::string lon; // positive west, as the country file has it
    std::string utc;
    bool operator==(const Place&) const = default;
};

struct Group {
    Place place;
    std::vector<std::string> prefixes;
};

struct Entity {
    std::string key;
    std::string name;
    Place place;
    std::vector<Group> groups; // in order of first appearance
};

// One entry of the country file: header fields and its prefixes.
struct RawEntity {
    std::string name;
    std::string primary;
    Place place;
    std::vector<std::string> entries;
};

struct Refusal {
    std::string reason;
};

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

std::optional<int> zone(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0 || value > 99)
        return std::nullopt;
    return value;
}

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

bool isPlainText(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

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

std::vector<RawEntity> readCountryFile(std::string_view text) {
    std::vector<RawEntity> raw;
    bool open = false; // the last entity still waits for its ';'
    std::string pending;
    const std::vector<std::string_view> lines = splitLines(text);
    for (const std::string_view line : lines) {
        if (trim(line).empty())
            continue;
        if (!isBlank(line.front())) {
            if (open)
                throw Refusal{"the prefixes of " + raw.back().primary + " do not end with ';'"};
            std::vector<std::string> fields;
            for (std::size_t start = 0;;) {
                const std::size_t colon = line.find(':', start);
                fields.push_back(trim(line.substr(start, colon - start)));
                if (colon == std::string_view::npos)
                    break;
                start = colon + 1;
            }
            if ((fields.size() < 8 || fields[7].empty()) && !raw.empty() &&
                line.data() == lines.back().data())
                throw Refusal{"the country file ends in the middle of an entity line (truncated?)"};
            if (fields.size() < 8 || fields[7].empty())
                throw Refusal{"not an entity line of a country file: " + std::string(line)};
            const auto cq = zone(fields[1]);
            const auto itu = zone(fields[2]);
            if (!cq || !itu || !isDecimal(fields[4]) || !isDecimal(fields[5]) || !isDecimal(fields[6]))
                throw Refusal{"zones or position that are not numbers: " + std::string(line)};
            const std::string_view primary = std::string_view(fields[7]).substr(fields[7].front() == '*');
            if (!isPrefixText(primary))
                throw Refusal{"a primary prefix that is no prefix: " + fields[7]};
            if (!isPlainText(fields[0]))
                throw Refusal{"an entity name that is not plain text, before " + fields[7]};
            raw.push_back({fields[0], fields[7], Place{*cq, *itu, fields[4], fields[5], fields[6]}, {}});
            open = true;
            continue;
        }
        if (!open)
            throw Refusal{"prefixes outside an entity: " + trim(line)};
        const std::string rest = trim(line);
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

// "AA0(4)[7]" -> prefix "AA0" with its own zones; an override of another kind is refused.
std::tuple<std::string, std::optional<int>, std::optional<int>> splitPrefix(const std::string& entry) {
    if (entry.find_first_of("<{~") != std::string::npos)
        throw Refusal{"an override of a kind this converter does not know: " + entry};
    const std::size_t cut = entry.find_first_of("([");
    auto bracketed = [&](char open, char close) -> std::optional<int> {
        const std::size_t from = entry.find(open);
        const std::size_t to = from == std::string::npos ? from : entry.find(close, from);
        if (to == std::string::npos)
            return std::nullopt;
        const auto value = zone(std::string_view(entry).substr(from + 1, to - from - 1));
        if (!value)
            throw Refusal{"a zone that is not a number: " + entry};
        return value;
    };
    return {entry.substr(0, cut), bracketed('(', ')'), bracketed('[', ']')};
}

void addPrefixes(Entity& entity, const Place& place, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        if (entry.front() == '=')
            continue; // a whole callsign
        const auto [base, cq, itu] = splitPrefix(entry);
        if (!isPrefixText(base))
            throw Refusal{"a listed prefix that is no prefix: " + entry};
        if (base.size() > CountryFileConverter::kMaxPrefix)
            continue;
        Place own = place;
        own.cq = cq.value_or(place.cq);
        own.itu = itu.value_or(place.itu);
        auto group = std::find_if(entity.groups.begin(), entity.groups.end(),
                                  [&](const Group& g) { return g.place == own; });
        if (group == entity.groups.end())
            group = entity.groups.insert(entity.groups.end(), Group{own, {}});
        group->prefixes.push_back(base);
    }
}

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
    std::string line = padRight(entity.key, 4) + " " + padRight(entity.name, CountryFileConverter::kMaxName) +
                       " " + padLeft(std::to_string(place.itu), 2) + " " +
                       padLeft(std::to_string(place.cq), 2) + " " + padLeft(place.utc, 6) + " " +
                       padLeft(place.lat, 7) + " " +
                       padLeft(CountryFileConverter::eastPositive(place.lon), 8);
    if (line.size() > CountryFileConverter::kMaxLine)
        throw Refusal{"a data line longer than 80 characters: " + line};
    out += line + "\r\n";
}

} // namespace

CountryFileConverter::CountryFileConverter(std::map<std::string, CountryFileEntry> entries)
    : entries_(std::move(entries)) {}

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
        for (const RawEntity& r : raw) {
            if (r.primary.front() == '*')
                continue;
            const auto known = entries_.find(r.primary);
            Entity e;
            e.key = known != entries_.end() ? known->second.key : r.primary;
            if (e.key.empty() || e.key.front() == '*' || e.key.size() > 4)
                throw Refusal{"no usable key for " + r.primary};
            e.name =
                oneWord(known != entries_.end() && !known->second.name.empty() ? known->second.name : r.name);
            e.place = r.place;
            if (!byKey.emplace(e.key, entities.size()).second)
                throw Refusal{"two entities share the key " + e.key};
            addPrefixes(e, r.place, r.entries);
            entities.push_back(std::move(e));
        }
        for (const RawEntity& r : raw) {
            if (r.primary.front() != '*')
                continue;
            const auto known = entries_.find(r.primary);
            const auto owner = known == entries_.end() ? byKey.end() : byKey.find(known->second.key);
            if (owner == byKey.end())
                throw Refusal{"no entity for the entry " + r.primary};
            addPrefixes(entities[owner->second], r.place, r.entries);
        }

        std::map<std::string, std::set<std::string>> own; // key -> the prefixes cty.dat gives the entity
        for (const Entity& e : entities)
            for (const Group& g : e.groups)
                own[e.key].insert(g.prefixes.begin(), g.prefixes.end());
        auto owns = [&](const std::string& key, const std::string& prefix) {
            return own[key].count(prefix) > 0;
        };

        std::sort(entities.begin(), entities.end(),
                  [](const Entity& a, const Entity& b) { return a.key < b.key; });
        std::map<std::string, std::string> listed;
        for (const Entity& e : entities) {
            std::vector<const Place*> places{&e.place};
            for (const Group& g : e.groups)
                if (!(g.place == e.place))
                    places.push_back(&g.place);
            for (std::size_t n = 0; n < places.size(); ++n) {
                std::vector<std::string> prefixes;
                if (n == 0 && owns(e.key, e.key))
                    prefixes.push_back(e.key);
                const auto group = std::find_if(e.groups.begin(), e.groups.end(),
                                                [&](const Group& g) { return g.place == *places[n]; });
                if (group != e.groups.end()) {
                    for (const std::string& prefix : group->prefixes) {
                        const bool another = prefix != e.key && byKey.count(prefix) && owns(prefix, prefix);
                        if (std::find(prefixes.begin(), prefixes.end(), prefix) != prefixes.end() ||
                            another || (prefix == e.key && n > 0))
                            continue;
                        prefixes.push_back(prefix);
                    }
                }
                if (prefixes.empty() && n > 0)
                    continue;
                for (const std::string& prefix : prefixes) {
                    if (const auto [at, added] = listed.emplace(prefix, e.key); !added)
                        throw Refusal{prefix + " is listed for " + at->second + " and " + e.key};
                }
                appendIndexLines(result.table, prefixes);
                appendDataLine(result.table, e, *places[n]);
            }
        }
        result.entities = static_cast<int>(entities.size());
        result.ok = true;
    } catch (const Refusal& refusal) {
        result.table.clear();
        result.error = refusal.reason;
    }
    return result;
}

} // namespace veluna
