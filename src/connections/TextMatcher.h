#pragma once

// Watches a byte stream for a text from the moment it is armed: the wait of a script's RX line. Letter case
// is ignored unless asked for; the text may arrive split over any number of chunks.

#include <string>
#include <string_view>

namespace veluna {

class TextMatcher {
public:
    void arm(std::string_view text, bool caseSensitive = false);
    void disarm();
    void feed(std::string_view bytes);

    bool armed() const { return armed_; }
    // The text has passed since arming (an empty text passes at once).
    bool matched() const { return matched_; }

private:
    std::string text_;
    std::string tail_; // the last bytes seen, as many as a match could still begin in
    bool caseSensitive_ = false;
    bool armed_ = false;
    bool matched_ = false;
};

} // namespace veluna
