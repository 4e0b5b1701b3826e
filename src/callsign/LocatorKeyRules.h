#pragma once

// What a key does in the QTH locator field. The field is built character by character: two letters A-R, two
// digits, two letters A-X, each checked against the place where the caret stands when it is typed, letters
// upper-cased. Backspace works only at the end and Delete only just before the last character, so the
// locator shrinks from its end; every other key is refused (the field beeps).

#include <cstddef>
#include <string>
#include <string_view>

namespace veluna {

class LocatorKeyRules {
public:
    static constexpr std::size_t kLength = 6;

    enum class Outcome {
        Edited,  // text and caret below are the field's new state
        Ignored, // the key is taken but changes nothing (the field is full, nothing left to erase)
        Refused, // the key is refused with the beep
    };
    struct Result {
        Outcome outcome = Outcome::Ignored;
        std::string text;
        std::size_t caret = 0;
    };

    // The state of the field: its text, the caret (0 = before the first character) and the length of the
    // selection that starts at the caret.
    LocatorKeyRules(std::string_view text, std::size_t caret, std::size_t selectionLength = 0);

    // A typed character (a Unicode code point).
    Result type(char32_t character) const;
    Result backspace() const;
    Result erase() const; // the Delete key

    // Whether character may stand at a place of the locator (0-based); letters of either case.
    static bool fitsAt(std::size_t place, char32_t character);

private:
    Result edited(std::string text, std::size_t caret) const;
    Result unchanged(Outcome outcome) const;

    std::string text_;
    std::size_t caret_;
    std::size_t selection_;
};

} // namespace veluna
