/*
 * Answers the lookup by reading COUNTRY.DAT line by line each time, through one reader whose open
 * state links the two calls of a search. FindCountryBlock opens the file and, on a match, leaves
 * the reader just past the matching index line. ReadCountryLine reads on from there and closes the
 * reader whatever it finds, so it must follow a successful FindCountryBlock and answers only once
 * per search. FindEntityByKey opens the file on its own and reads every line whole.
 */
#include "CountryFileScan.h"

#include "CountryLineFormat.h"
#include "WholeFile.h"

#include <string>

namespace veluna {

CountryFileScan::CountryFileScan(std::filesystem::path file) : file_(std::move(file)) {}

bool CountryFileScan::FindCountryBlock(std::string_view prefix, std::size_t lineLimit) {
    lineLimit_ = lineLimit;
    if (!in_.open(file_))
        return false;
    // The key may stand anywhere in an index line, so with prefix "DL" the line "#DA#DL#" matches.
    // Lines are cut to lineLimit first, so a listing past the cut is not seen.
    const std::string key = countryIndexKey(prefix);
    std::string raw;
    while (in_.readLine(raw, kWholeFileLimit)) {
        const std::string_view line = countryLineView(raw, lineLimit);
        if (isCountryIndexLine(line) && line.find(key) != std::string_view::npos)
            return true;
    }
    // No line matched, so the reader is closed and a following ReadCountryLine gives nothing.
    in_.close();
    return false;
}

std::optional<TCountryRec> CountryFileScan::ReadCountryLine() {
    // The reader is closed after a failed search or an earlier read, so each search yields its
    // data line at most once.
    if (!in_.isOpen())
        return std::nullopt;
    std::string raw;
    std::optional<TCountryRec> rec;
    while (in_.readLine(raw, kWholeFileLimit)) {
        const std::string_view line = countryLineView(raw, lineLimit_);
        // Further index lines and blank lines after the matching index line are passed over; the
        // block's data line is the first line of any other kind.
        if (isCountryIndexLine(line) || isEmptyCountryLine(line))
            continue;
        rec = ReadCountryFields(line);
        break;
    }
    in_.close();
    return rec;
}

std::optional<TCountryRec> CountryFileScan::FindEntityByKey(std::string_view key) {
    if (key.empty() || !in_.open(file_))
        return std::nullopt;
    std::string raw;
    while (in_.readLine(raw, kWholeFileLimit)) {
        // Limit 0: this search reads lines whole, whatever limit the last block search used.
        const std::string_view line = countryLineView(raw, 0);
        if (isCountryIndexLine(line) || isEmptyCountryLine(line))
            continue;
        if (TCountryRec rec = ReadCountryFields(line); rec.MainPrefix == key) {
            in_.close();
            return rec;
        }
    }
    in_.close();
    return std::nullopt;
}

} // namespace veluna
