#pragma once

// The callsigns known to use Logbook of The World, read from LOTW1.TXT (one callsign per line, sorted in
// ascending byte order) and searched by halving, as the file stands: nothing is sorted. A sorted list (the
// file as it is published) is searched through a small index of every 64th entry first, which gives the
// same answers with two memory reads where the halving of 100,000 entries takes seventeen.

#include "TSettings.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class LanguageText;

struct LotwCheck {
    bool IsLotwUser = false;       // the callsign, or the part that was found, is in the list
    bool IsLotwUserByPart = false; // it was found through a part of a compound callsign
};

class LotwUserList {
public:
    static constexpr std::size_t kCapacity = 100000;
    static constexpr std::size_t kEntryCapacity = 12;
    static constexpr const char* kFileName = "LOTW1.TXT";

    // Reads the file: the first 12 bytes of each line, an empty line as an empty entry, at most kCapacity
    // entries. False when the file cannot be read (not a regular file, a read error); the list is then
    // unchanged.
    bool LoadLotwUsers(const std::filesystem::path& file);
    // The same, and with an empty list LoTW search is switched off for the run (settings.LotwSearch).
    bool LoadLotwUsers(const std::filesystem::path& file, TSettings& settings);
    // Takes the entries as they would stand in the file (each cut to 12 bytes, at most kCapacity).
    void assign(const std::vector<std::string>& entries);

    std::size_t count() const { return entries_.size() - 1; }

    // Exact search of callsign as passed. The search halves the list the fixed number of times a sorted
    // list needs, so a list that is not sorted can miss callsigns that it holds.
    bool FindLotwUser(std::string_view callsign) const;

    // callsign trimmed of blanks; with tryParts also its parts around one or two slashes, in the order
    // whole, before the first slash, after it, and the two sides of a second slash (DL/W1ABC/P tries
    // DL/W1ABC/P, DL, W1ABC/P, W1ABC, P), stopping at the first that is found.
    LotwCheck CheckLotwUser(std::string_view callsign, bool tryParts) const;

    // The panel's count label: language line 171 as the format for the count.
    std::string countLabel(const LanguageText& texts, std::string_view thousandsSeparator = ",") const;

private:
    static constexpr std::size_t kBlock = 64;

    // The index of a sorted list; an unsorted one keeps none and is halved as it stands.
    void buildIndex();
    bool findInSortedBlocks(std::string_view callsign) const;

    std::vector<std::string> entries_ = {std::string()}; // entry 0 sorts before every callsign
    std::vector<std::string> blockFirsts_;               // entries 0, 64, 128, ... of a sorted list
};

} // namespace veluna
