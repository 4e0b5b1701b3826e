#pragma once

// A spot's frequency text in kHz (such as "14025.0") as the CAT commands need it: its value and its
// decimal digits counted from the decimal point.

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class CatFrequency {
public:
    // Digits with at most one decimal point; anything else is no frequency.
    static std::optional<CatFrequency> parse(std::string_view text);

    double kHz() const { return kHz_; }
    const std::string& text() const { return text_; }

    // The digit at a place of the text filled to "00000000" + text + "000": 6 for 1 GHz, 5 for 100 MHz,
    // 4 for 10 MHz, 3 for 1 MHz, 2 for 100 kHz, 1 for 10 kHz, 0 for 1 kHz, then -1, -2, -3 for 100, 10 and
    // 1 Hz.
    int digit(int place) const;
    // One byte holding the digit at high in its upper and the digit at low in its lower four bits.
    char packed(int high, int low) const;

    // The frequency in Hz (three decimals of the kHz text), without leading zeros.
    std::string hertz() const;
    // The same as 11 decimal digits with leading zeros.
    std::string hertz11() const;
    // The text with its decimal point moved three places to the left.
    std::string megahertz() const;

private:
    std::string text_;
    std::string whole_;    // digits before the point
    std::string fraction_; // digits after it
    double kHz_ = 0;
};

} // namespace veluna
