#pragma once

// COUNTRY.DAT held in memory: every data line read once, and every prefix its index lines list mapped to the
// block where it is listed first, so that a search answers exactly as a scan of the file from its first
// line would, without reading the file.

#include "TCountryRec.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace veluna {

class CountryIndex {
public:
    // No data found in an index line's block.
    static constexpr std::int32_t kNoDataLine = -1;

    CountryIndex() = default;
    explicit CountryIndex(std::string content);

    const std::string& content() const { return content_; }

    // The block whose index line lists prefix first, as the number of its data line (kNoDataLine when the
    // index line has no data line after it); empty when no index line lists prefix. lineLimit as in
    // CountryLookup::FindCountryBlock.
    std::optional<std::int32_t> findBlock(std::string_view prefix, std::size_t lineLimit);
    // The first data line whose main prefix is key.
    std::optional<TCountryRec> entity(std::string_view key) const;
    // Data line number n of the file read with lineLimit.
    const TCountryRec& record(std::int32_t n, std::size_t lineLimit);

private:
    // Where an index line stands in content_ (as read with the view's line limit), and its block.
    struct IndexLine {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::int32_t record = kNoDataLine;
    };
    // The file as read with one line limit.
    struct View {
        std::vector<TCountryRec> records;
        std::vector<IndexLine> indexLines;
        std::unordered_map<std::uint64_t, std::int32_t> shortPrefixes; // up to 7 bytes, packed
        std::unordered_map<std::string, std::int32_t> longPrefixes;
    };

    View& view(std::size_t lineLimit);
    View build(std::size_t lineLimit) const;
    std::string_view text(const IndexLine& line) const {
        return std::string_view(content_).substr(line.offset, line.length);
    }

    std::string content_;
    View whole_;
    std::map<std::size_t, View> limited_; // built when first asked for
};

} // namespace veluna
