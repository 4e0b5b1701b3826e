#pragma once

// Reads the records a headless run prints, as they come: counts them, keeps the rows that say a link went
// down and the last message, and looks out for one text that was typed.

#include <cstdint>
#include <string>
#include <string_view>

namespace veluna::soak {

class RecordWatch {
public:
    void take(std::string_view record);

    // From now on, whether a terminal row holding text has been printed.
    void lookFor(std::string text);
    bool found() const { return found_; }

    std::uint64_t records() const { return records_; }
    std::uint64_t terminalRows() const { return terminalRows_; }
    std::uint64_t spotRows() const { return spotRows_; }
    int linkDownRows() const { return linkDownRows_; }
    const std::string& firstLinkDownRow() const { return firstLinkDownRow_; }
    const std::string& lastMessage() const { return lastMessage_; }

private:
    std::uint64_t records_ = 0;
    std::uint64_t terminalRows_ = 0;
    std::uint64_t spotRows_ = 0;
    int linkDownRows_ = 0;
    std::string firstLinkDownRow_;
    std::string lastMessage_;
    std::string wanted_;
    bool found_ = false;
};

} // namespace veluna::soak
