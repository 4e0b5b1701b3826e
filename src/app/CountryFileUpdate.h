#pragma once

// The refresh of the country table from a newer public country file (cty.dat): converted in the program,
// COUNTRY.DAT is replaced at once (the previous file kept as COUNTRY.BAK) only when the input reads as a
// whole country file; then the DXCC database is checked against the new table as at start-up. Input that is
// refused changes nothing.
//
// The work comes in two steps: prepare() converts the text and judges it against the table in place, and
// touches nothing but COUNTRY.DAT's reading, so a window may run it on a worker thread; install() writes the
// new table and checks the DXCC database, on the thread of the database and the notifier.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class DxccDatabase;
class LanguageText;
class UserNotifier;

struct CountryFileUpdateResult {
    bool replaced = false;
    std::string error; // why nothing changed
    int entities = 0;  // in the new table
    int previousEntities = 0;
    int wholeCallsigns = 0;           // whole-callsign entries of the new table
    std::vector<std::string> missing; // DXCC entities the new table lacks (reported by the prefix check)
    std::vector<std::string> notices; // what the conversion took otherwise than the file says
};

// A converted country file, judged and ready to be installed (or the reason it may not be).
struct CountryFilePreparation {
    std::string table; // the bytes of the new COUNTRY.DAT; empty when refused
    std::string error;
    int entities = 0;
    int previousEntities = 0;
    int wholeCallsigns = 0;
    std::vector<std::string> notices;
};

class CountryFileUpdate {
public:
    // A country file with fewer entities than this share of the table in place is taken for a cut one.
    static constexpr double kLeastShareOfEntities = 0.9;

    CountryFileUpdate(std::filesystem::path dataFolder, DxccDatabase& dxcc, const LanguageText& texts,
                      UserNotifier& notifier);

    // prepare() then install().
    CountryFileUpdateResult apply(std::string_view countryFile);

    static CountryFilePreparation prepare(std::string_view countryFile,
                                          const std::filesystem::path& dataFolder);
    CountryFileUpdateResult install(const CountryFilePreparation& prepared);

private:
    std::filesystem::path dataFolder_;
    DxccDatabase& dxcc_;
    const LanguageText& texts_;
    UserNotifier& notifier_;
};

} // namespace veluna
