#pragma once

// Finding an IOTA reference in a text: the search shared by the spot comment check and the IOTA import of
// ADIF logs.
//
// The continent codes are looked for in block order (EU, AF, AN, AS, NA, OC, SA) and the first code that
// occurs anywhere wins; its first occurrence must not follow a digit or an upper-case letter. The number
// after it is read in the first of these forms that fits, each ending before a character that is not a
// digit or an upper-case letter: three digits right after the code (EU005), three digits one character
// later (EU-005, EU 005), two digits right after (EU05), two digits one character later (EU-05). A number
// from 1 to the block's capacity gives the record. An occurrence that fails, or whose record the caller
// drops as implausible for the callsign, is deleted from the text and the search starts again.

#include <functional>
#include <string>
#include <string_view>

namespace veluna {

struct IotaSearchResult {
    int index = 0; // the record found; 0 for none
    // The text the last number read left behind: the code and the number without leading zeros ("EU5"),
    // empty for a number out of range, the code and "NEW" for a new-reference mention. It survives an
    // index the caller dropped.
    std::string ref;
    bool isNew = false; // "<code>NEW" was found (only when asked for)
    int block = -1;     // the block of index or of the NEW mention
};

class IotaReferenceSearch {
public:
    // True when the record found in `block` (0-based) is implausible for the callsign and must be dropped.
    using DropRule = std::function<bool(int block)>;

    // text: upper case, already cleaned by the caller; positions beyond its end count as blanks. With
    // recognizeNew, an accepted code followed one character later by "NEW" and a separator ends the search
    // with isNew set.
    static IotaSearchResult find(std::string text, bool recognizeNew, const DropRule& drop = {});

    // A digit or an upper-case ASCII letter.
    static bool alphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }
};

} // namespace veluna
