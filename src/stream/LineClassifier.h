#pragma once

// Recognises the kind of a received line from the prefixes its bytes contain.

#include "MessageKind.h"
#include "TSettings.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace veluna {

struct Classification {
    TMessageKind kind = TMessageKind::mkNone;
    std::size_t prefixPos = 0;  // 1-based position of the prefix in the buffer
    std::string_view chatGroup; // the group name of a chat line
    std::size_t headLength = 0; // of a talk or chat line: the name and " de " in front of the message
};

class LineClassifier {
public:
    explicit LineClassifier(const TSettings& settings) : settings_(settings) {}

    // The prefix table, searched in this order; the entry's kind wins over later ones completed by the
    // same byte (so a BEL before "WWV de" is the bell form, one byte before "WWV de " would be seen).
    static constexpr std::size_t kPrefixCount = 10;
    static std::string_view prefix(std::size_t i);
    static TMessageKind prefixKind(std::size_t i);

    // The kind of an unclassified line whose buffer just grew by one byte: a table prefix, then an
    // announcement head in another case ("To Local de ", "All de ") starting a word, then the operator's
    // callsign + " de " (talk, also in lower case, also with the SSID the operator logged in with), then a
    // chat group name + " de ".
    //
    // The buffer of an unclassified line never holds a complete prefix: the byte that completes one
    // classifies the line, and a line that is dropped or completed empties its buffer. So a prefix the
    // buffer contains now must end with its last byte, and only that end needs checking.
    std::optional<Classification> classify(std::string_view buffer) const;

private:
    const TSettings& settings_;
};

} // namespace veluna
