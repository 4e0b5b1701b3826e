/*
 * Holds the LoTW callsign list as a vector whose entry 0 is an empty sentinel, filled by
 * LoadLotwUsers or assign. Both end with buildIndex, which decides the search FindLotwUser uses. A
 * sorted list gets blockFirsts_ and is searched through findInSortedBlocks. An unsorted one keeps
 * blockFirsts_ empty and gets a fixed number of halving rounds. CheckLotwUser runs FindLotwUser on
 * the whole callsign and then on its slash-separated parts.
 */
#include "LotwUserList.h"

#include "LanguageText.h"
#include "TextUtil.h"
#include "WholeFile.h"

#include <algorithm>
#include <bit>

namespace veluna {

bool LotwUserList::LoadLotwUsers(const std::filesystem::path& file) {
    const auto read = readWholeFile(file);
    if (!read)
        return false;
    const std::string& content = *read;
    // The list is reset only after the read succeeded, so a failed read keeps the old list. The
    // sentinel makes count() equal entries_.size() - 1.
    entries_.assign(1, std::string());
    std::size_t start = 0;
    // Loading stops at kCapacity entries. A final newline leaves start at the end and adds no
    // entry, while an empty line in between adds an empty one.
    while (start < content.size() && count() < kCapacity) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        std::string_view line = std::string_view(content).substr(start, end - start);
        // A CRLF line loses its carriage return before it is cut to kEntryCapacity.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        entries_.push_back(cut(line, kEntryCapacity));
        start = end + 1;
    }
    buildIndex();
    return true;
}

bool LotwUserList::LoadLotwUsers(const std::filesystem::path& file, TSettings& settings) {
    if (!LoadLotwUsers(file))
        return false;
    // Only the count matters here: an empty file reads successfully, gives count 0 and switches
    // the search off.
    if (count() == 0)
        settings.LotwSearch = false;
    return true;
}

void LotwUserList::assign(const std::vector<std::string>& entries) {
    entries_.assign(1, std::string());
    for (const auto& e : entries) {
        if (count() == kCapacity)
            break;
        entries_.push_back(cut(e, kEntryCapacity));
    }
    buildIndex();
}

void LotwUserList::buildIndex() {
    blockFirsts_.clear();
    // The empty sentinel never breaks the order, but an empty entry from a blank line after any
    // non-empty one does, and the list then gets no index.
    if (!std::is_sorted(entries_.begin(), entries_.end()))
        return;
    // Block b covers entries b*64 through b*64+63, and entry 0 starts the first block.
    for (std::size_t i = 0; i < entries_.size(); i += kBlock)
        blockFirsts_.push_back(entries_[i]);
}

bool LotwUserList::findInSortedBlocks(std::string_view callsign) const {
    // The last block whose first entry is not greater than callsign holds it if the list does: an equal
    // entry in the next block would be that block's first, which is greater.
    const auto after = std::upper_bound(blockFirsts_.begin(), blockFirsts_.end(), callsign,
                                        [](std::string_view c, const std::string& e) { return c < e; });
    // The empty sentinel sorts first, so this is reached only if callsign sorts before an empty
    // string, which no callsign does.
    if (after == blockFirsts_.begin())
        return false;
    // Example: with 200 entries, blockFirsts_ holds entries 0, 64, 128 and 192. A callsign between
    // entries 128 and 191 leaves after at 192, so first = 2*64 = 128, and lower_bound searches
    // entries 128 to 191.
    const std::size_t first = static_cast<std::size_t>(after - blockFirsts_.begin() - 1) * kBlock;
    const auto begin = entries_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end =
        entries_.begin() + static_cast<std::ptrdiff_t>(std::min(first + kBlock, entries_.size()));
    const auto found = std::lower_bound(begin, end, callsign,
                                        [](const std::string& e, std::string_view c) { return e < c; });
    return found != end && *found == callsign;
}

bool LotwUserList::FindLotwUser(std::string_view callsign) const {
    const std::size_t n = count();
    if (callsign.empty() || n == 0)
        return false;
    if (!blockFirsts_.empty())
        return findInSortedBlocks(callsign);
    std::size_t lo = 0;
    // hi = n is the last index, since entries_ holds n + 1 strings with the sentinel at 0.
    std::size_t hi = n;
    std::size_t mid = (lo + hi) / 2;
    // Each round halves hi - lo, and bit_width(n) rounds bring it from n to at most 1. For 100,000
    // entries that is 17 rounds.
    const int rounds = std::bit_width(n); // trunc(log2(n)) + 1
    for (int i = 0; i < rounds; ++i) {
        if (std::string_view(entries_[mid]) > callsign)
            hi = mid;
        else
            lo = mid;
        mid = (lo + hi) / 2;
    }
    // lo and hi end at most one apart, so both are compared. lo may still be the sentinel, which
    // never equals the non-empty callsign.
    return entries_[lo] == callsign || entries_[hi] == callsign;
}

LotwCheck LotwUserList::CheckLotwUser(std::string_view callsign, bool tryParts) const {
    LotwCheck r;
    // The parts below are views into this trimmed copy, which lives until the function returns.
    const std::string c = trim(callsign);
    if (FindLotwUser(c)) {
        r.IsLotwUser = true;
        return r;
    }
    if (!tryParts)
        return r;
    const std::size_t p = c.find('/');
    if (p == std::string::npos)
        return r;
    const std::string_view rest = std::string_view(c).substr(p + 1);
    std::vector<std::string_view> parts = {std::string_view(c).substr(0, p), rest};
    // Only the second slash splits rest again; any further slash stays inside the last part.
    if (const std::size_t q = rest.find('/'); q != std::string_view::npos) {
        parts.push_back(rest.substr(0, q));
        parts.push_back(rest.substr(q + 1));
    }
    for (const std::string_view part : parts) {
        if (FindLotwUser(part)) {
            r.IsLotwUser = true;
            r.IsLotwUserByPart = true;
            return r;
        }
    }
    return r;
}

std::string LotwUserList::countLabel(const LanguageText& texts, std::string_view thousandsSeparator) const {
    return texts.lotwCountText(static_cast<long long>(count()), thousandsSeparator);
}

} // namespace veluna
