#pragma once

// The distinct main prefixes of COUNTRY.DAT, made once at start-up; the DXCC database is checked against it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace veluna {

class CountryPrefixList {
public:
    static constexpr std::size_t kCapacity = 400;

    // Reads every data line of the file and keeps the text before its first blank, cut and filled with
    // blanks to four bytes, once, in the order of first appearance; at most kCapacity entries (further
    // prefixes are not kept). False when the file cannot be read (the list is then empty); *error (when
    // given) then says why, naming the file.
    bool LoadCountryPrefixes(const std::filesystem::path& countryFile, std::string* error = nullptr);

    const std::vector<std::string>& prefixes() const { return prefixes_; }
    std::size_t count() const { return prefixes_.size(); }
    bool contains(const std::string& paddedPrefix) const;

private:
    std::vector<std::string> prefixes_;
};

} // namespace veluna
