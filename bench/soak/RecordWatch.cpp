/*
 * Sorts each record the headless run prints by its leading tag. Rows tagged T1 to T4 count as
 * terminal rows and are searched for a link-down word and for the text set by lookFor. DX rows are
 * only counted, and each MESSAGE row replaces the last message.
 */
#include "RecordWatch.h"

#include <algorithm>
#include <cctype>

namespace veluna::soak {

namespace {

// Case-blind search. Each byte is cast to unsigned char before tolower so that bytes above 127 are
// valid arguments.
bool containsNoCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// The text of a row record: what follows the second tab.
std::string_view rowText(std::string_view record) {
    const std::size_t first = record.find('\t');
    // With no first tab the second search is skipped, and a record with fewer than two tabs yields
    // empty text, which matches neither search.
    const std::size_t second = first == std::string_view::npos ? first : record.find('\t', first + 1);
    return second == std::string_view::npos ? std::string_view{} : record.substr(second + 1);
}

} // namespace

void RecordWatch::take(std::string_view record) {
    ++records_;
    const bool terminal =
        record.size() > 2 && record[0] == 'T' && record[1] >= '1' && record[1] <= '4' && record[2] == '\t';
    if (terminal) {
        ++terminalRows_;
        const std::string_view text = rowText(record);
        if (containsNoCase(text, "disconnect")) {
            // The post-increment keeps only the first matching row; later ones only raise the
            // count.
            if (linkDownRows_++ == 0)
                firstLinkDownRow_ = std::string(text);
        }
        // An empty wanted_ never sets found_.
        if (!wanted_.empty() && text.find(wanted_) != std::string_view::npos)
            found_ = true;
    } else if (record.starts_with("DX\t")) {
        ++spotRows_;
    } else if (record.starts_with("MESSAGE\t")) {
        lastMessage_ = std::string(record.substr(8));
    }
}

void RecordWatch::lookFor(std::string text) {
    wanted_ = std::move(text);
    found_ = false;
}

} // namespace veluna::soak
