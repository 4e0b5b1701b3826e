#pragma once

// COUNTRY.DAT searched the plain way: every index search opens the file and reads it from its first line.
// Kept as the reference that the in-memory index is measured and checked against.

#include "CountryLookup.h"
#include "RegularFileReader.h"

#include <filesystem>
#include <string>

namespace veluna {

class CountryFileScan : public CountryLookup {
public:
    explicit CountryFileScan(std::filesystem::path file);

    bool FindCountryBlock(std::string_view prefix, std::size_t lineLimit = 0) override;
    std::optional<TCountryRec> ReadCountryLine() override;
    std::optional<TCountryRec> FindEntityByKey(std::string_view key) override;

    // Why the last search or read found nothing because the file could not be read; empty otherwise.
    const std::string& error() const { return in_.error(); }

private:
    std::filesystem::path file_;
    RegularFileReader in_;      // open between a successful search and the reading of its data line
    std::size_t lineLimit_ = 0; // of the last search
};

} // namespace veluna
