/*
 * Converts the store's list values to vectors and back. Each entry ends with kEntryEnd. A DXCC
 * link is a callsign ended by kEntryEnd followed by a prefix ended by kPrefixEnd. Parsing goes
 * through takeEntry, upper-cases, and cuts and pads to fixed widths. Encoding trims and drops
 * empty entries, except for chat groups, whose slots are all written.
 */
#include "SettingsLists.h"

#include "TextUtil.h"

namespace veluna::lists {

namespace {

constexpr char kEntryEnd = '\x01';
constexpr char kPrefixEnd = '\x02';

// Takes the text up to the next separator off the front of rest. Returns false when there is no separator
// left; entry is empty when the separator stood first.
bool takeEntry(std::string& rest, char separator, std::string& entry) {
    const std::size_t p = rest.find(separator);
    if (p == std::string::npos)
        return false;
    entry = rest.substr(0, p);
    rest.erase(0, p + 1);
    return true;
}

// Empty entries are skipped without counting toward limit, and text after the last separator is
// ignored. With width 12, "dl1abc" becomes "DL1ABC" followed by six blanks.
std::vector<std::string> parseEntries(const std::string& value, std::size_t limit, std::size_t width) {
    std::vector<std::string> result;
    std::string rest = value;
    std::string entry;
    while (result.size() < limit && takeEntry(rest, kEntryEnd, entry)) {
        if (entry.empty())
            continue;
        entry = upper(entry);
        result.push_back(width ? padRight(cut(entry, width), width) : entry);
    }
    return result;
}

} // namespace

std::vector<TDxccLink> parseDxccLinks(const std::string& value) {
    std::vector<TDxccLink> result;
    std::string rest = value;
    std::string call;
    while (result.size() < kMaxListCalls && takeEntry(rest, kEntryEnd, call)) {
        std::string prefix;
        // When no prefix separator is left, prefix stays empty and the link is kept with an
        // all-blank four-byte prefix.
        takeEntry(rest, kPrefixEnd, prefix);
        if (call.empty())
            continue; // an empty callsign takes its prefix with it
        result.push_back({padRight(cut(upper(call), 12), 12), padRight(cut(upper(prefix), 4), 4)});
    }
    return result;
}

std::vector<std::string> parseCallList(const std::string& value) {
    return parseEntries(value, kMaxListCalls, 12);
}

std::vector<std::string> parseChatGroups(const std::string& value) {
    return parseEntries(value, kMaxChatGroups, 0);
}

std::string encodeDxccLinks(const std::vector<TDxccLink>& links) {
    std::string r;
    for (const auto& link : links) {
        const std::string call = trim(link.Call);
        const std::string prefix = trimRight(link.Prefix);
        // A link lacking either call or prefix is dropped; the call is trimmed at both ends, the
        // prefix only on the right.
        if (call.empty() || prefix.empty())
            continue;
        r += call + kEntryEnd + prefix + kPrefixEnd;
    }
    return r;
}

std::string encodeCallList(const std::vector<std::string>& calls) {
    std::string r;
    for (const auto& c : calls) {
        const std::string call = trim(c);
        if (!call.empty())
            r += call + kEntryEnd;
    }
    return r;
}

std::string encodeChatGroups(const std::vector<std::string>& groups) {
    std::string r;
    // Slots past the given groups are written empty and groups beyond kMaxChatGroups are dropped,
    // so the value always holds kMaxChatGroups separators.
    for (std::size_t i = 0; i < kMaxChatGroups; ++i)
        r += (i < groups.size() ? trim(groups[i]) : std::string()) + kEntryEnd;
    return r;
}

} // namespace veluna::lists
