/*
 * Builds from the file's bytes, for each line limit, a view holding the parsed data lines, where
 * each index line stands with the data line that follows it, and hash maps from every listed
 * prefix to that data line. The whole-line view is built at construction; a view for any other
 * limit is built on first demand and kept. findBlock answers from the maps, or falls back to a
 * line-by-line substring search for keys the maps cannot answer. record then returns the numbered
 * data line from the view of the same limit.
 */
#include "CountryIndex.h"

#include "CountryLineFormat.h"

namespace veluna {

namespace {

// Seven bytes plus one length byte fill the 64-bit key.
constexpr std::size_t kPackedBytes = 7;

// The length goes in the low byte and byte i in byte i + 1, so "DL" packs to 2 | 'D' << 8 | 'L' <<
// 16. Because the length is kept, strings that differ only by trailing zero bytes still get
// different keys.
std::uint64_t pack(std::string_view s) {
    std::uint64_t key = s.size();
    for (std::size_t i = 0; i < s.size(); ++i)
        key |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i])) << (8 * (i + 1));
    return key;
}

} // namespace

CountryIndex::CountryIndex(std::string content) : content_(std::move(content)) {
    whole_ = build(0);
}

// std::map never moves its elements, so the returned reference stays valid when views for later
// limits are added.
CountryIndex::View& CountryIndex::view(std::size_t lineLimit) {
    if (lineLimit == 0)
        return whole_;
    auto it = limited_.find(lineLimit);
    if (it == limited_.end())
        it = limited_.emplace(lineLimit, build(lineLimit)).first;
    return it->second;
}

CountryIndex::View CountryIndex::build(std::size_t lineLimit) const {
    View v;
    std::size_t waiting = 0; // index lines still waiting for their data line start here
    const std::string_view all = content_;
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = all.find('\n', start);
        const std::string_view raw =
            all.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? all.size() : end + 1;
        // Lines are cut before they are tested, so with a limit an index line loses the prefixes
        // past the cut, exactly as the scan would miss them.
        const std::string_view line = countryLineView(raw, lineLimit);
        if (isCountryIndexLine(line)) {
            v.indexLines.push_back(
                {static_cast<std::size_t>(line.data() - all.data()), line.size(), kNoDataLine});
        } else if (!isEmptyCountryLine(line)) {
            v.records.push_back(ReadCountryFields(line));
            // Every index line seen since the previous data line gets this data line. Index lines
            // after the final data line keep kNoDataLine.
            for (; waiting < v.indexLines.size(); ++waiting)
                v.indexLines[waiting].record = static_cast<std::int32_t>(v.records.size() - 1);
        }
    }
    // A prefix stands between two '#'; the first index line that lists it wins.
    for (const IndexLine& index : v.indexLines) {
        const std::string_view line = text(index);
        std::size_t open = 0; // the line begins with '#'
        for (std::size_t close = line.find('#', 1); close != std::string_view::npos;
             open = close, close = line.find('#', close + 1)) {
            // The text between consecutive '#' is the prefix: "#DL#DM#" gives "DL", then "DM".
            // Text after the last '#' is not taken, and "##" gives an empty prefix, which is
            // skipped.
            const std::string_view prefix = line.substr(open + 1, close - open - 1);
            if (prefix.empty())
                continue;
            if (prefix.size() <= kPackedBytes)
                v.shortPrefixes.try_emplace(pack(prefix), index.record);
            else
                v.longPrefixes.try_emplace(std::string(prefix), index.record);
        }
    }
    return v;
}

std::optional<std::int32_t> CountryIndex::findBlock(std::string_view prefix, std::size_t lineLimit) {
    View& v = view(lineLimit);
    // The maps agree with the scan only for a prefix without '#': then "#P#" inside a line means P
    // stands between two consecutive '#'. An empty prefix searches for "##", and a prefix
    // containing '#' can span several listed prefixes, so both go line by line.
    if (prefix.empty() || prefix.find('#') != std::string_view::npos) {
        // Such a key is not one listed prefix: look for it as the scan does, line by line.
        const std::string key = countryIndexKey(prefix);
        for (const IndexLine& index : v.indexLines) {
            if (text(index).find(key) != std::string_view::npos)
                return index.record;
        }
        return std::nullopt;
    }
    if (prefix.size() <= kPackedBytes) {
        const auto it = v.shortPrefixes.find(pack(prefix));
        if (it == v.shortPrefixes.end())
            return std::nullopt;
        return it->second;
    }
    const auto it = v.longPrefixes.find(std::string(prefix));
    if (it == v.longPrefixes.end())
        return std::nullopt;
    return it->second;
}

std::optional<TCountryRec> CountryIndex::entity(std::string_view key) const {
    // This search always uses the whole-line view, as the scan reads lines whole here; an empty
    // key matches no record.
    for (const TCountryRec& rec : whole_.records) {
        if (!key.empty() && rec.MainPrefix == key)
            return rec;
    }
    return std::nullopt;
}

const TCountryRec& CountryIndex::record(std::int32_t n, std::size_t lineLimit) {
    // at throws std::out_of_range for a number outside the view, kNoDataLine included.
    return view(lineLimit).records.at(static_cast<std::size_t>(n));
}

} // namespace veluna
