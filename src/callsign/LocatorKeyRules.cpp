/*
 * Works out a key's effect in the locator field from a snapshot of its text, caret and selection.
 * Each key method returns a Result with either the new text and caret or the unchanged snapshot
 * and the outcome. The constructor clamps caret and selection to the text, which keeps every later
 * substr within range.
 */
#include "LocatorKeyRules.h"

#include <algorithm>

namespace veluna {

namespace {

bool between(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

char32_t upperLetter(char32_t c) {
    return between(c, U'a', U'z') ? c - U'a' + U'A' : c;
}

} // namespace

// Example: caret 9 on JO62 becomes 4. A selection of 5 starting at caret 2 becomes 2, the number
// of characters left after the caret.
LocatorKeyRules::LocatorKeyRules(std::string_view text, std::size_t caret, std::size_t selectionLength)
    : text_(text), caret_(std::min(caret, text.size())),
      selection_(std::min(selectionLength, text.size() - std::min(caret, text.size()))) {}

bool LocatorKeyRules::fitsAt(std::size_t place, char32_t character) {
    const char32_t c = upperLetter(character);
    switch (place) {
    case 0:
    case 1:
        return between(c, U'A', U'R');
    case 2:
    case 3:
        return between(c, U'0', U'9');
    case 4:
    case 5:
        return between(c, U'A', U'X');
    default:
        return false;
    }
}

LocatorKeyRules::Result LocatorKeyRules::type(char32_t character) const {
    // The place checked is the caret, whatever the selection. A full field with the caret at 6 is
    // refused here, before the length test. JO62QM with caret 2 and no selection takes '5', but
    // the text grows to 7, so the key is Ignored.
    if (!fitsAt(caret_, character))
        return unchanged(Outcome::Refused);
    // The typed character replaces the selection; a full field takes no more.
    std::string text = text_.substr(0, caret_);
    // fitsAt has accepted only ASCII letters and digits, so narrowing to char keeps the character.
    text += static_cast<char>(upperLetter(character));
    text += text_.substr(caret_ + selection_);
    if (text.size() > kLength)
        return unchanged(Outcome::Ignored);
    return edited(std::move(text), caret_ + 1);
}

LocatorKeyRules::Result LocatorKeyRules::backspace() const {
    // Backspace is taken only with the caret at the end. An empty text with caret 0 passes that
    // test and is Ignored.
    if (caret_ != text_.size())
        return unchanged(Outcome::Refused);
    if (text_.empty())
        return unchanged(Outcome::Ignored);
    return edited(text_.substr(0, text_.size() - 1), text_.size() - 1);
}

LocatorKeyRules::Result LocatorKeyRules::erase() const {
    // Delete is taken only just before the last character. It removes that character and leaves
    // the caret where it was, which is now the end.
    if (text_.empty() || caret_ != text_.size() - 1)
        return unchanged(Outcome::Refused);
    return edited(text_.substr(0, text_.size() - 1), caret_);
}

LocatorKeyRules::Result LocatorKeyRules::edited(std::string text, std::size_t caret) const {
    return Result{Outcome::Edited, std::move(text), caret};
}

LocatorKeyRules::Result LocatorKeyRules::unchanged(Outcome outcome) const {
    // Returns the snapshot's text and its clamped caret.
    return Result{outcome, text_, caret_};
}

} // namespace veluna
