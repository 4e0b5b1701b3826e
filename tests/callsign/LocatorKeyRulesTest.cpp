/*
 * Tests for LocatorKeyRules, which decides how a single key press changes a six-place locator
 * field made of letters A-R, digits and letters A-X. Each table row gives the text, caret,
 * selection length and key. press() builds the rules from the row and sends the key to
 * backspace(), erase() or type(). The result is then checked for its outcome (Edited, Refused or
 * Ignored), its new text and its new caret.
 */
#include "LocatorKeyRules.h"

#include <gtest/gtest.h>

using namespace veluna;
using Outcome = LocatorKeyRules::Outcome;

namespace {

// The two control codes press() treats as Backspace and Delete; every other code goes to type().
constexpr char32_t kBackspace = U'\b';
constexpr char32_t kDelete = U'\x7f';

// One key press and what it should produce. The selection is a length counted forward from the
// caret: caret 2 with selection 1 covers the '3' of "JN36BE".
struct KeyCase {
    const char* text;
    std::size_t caret;
    std::size_t selection;
    char32_t key;
    Outcome outcome;
    const char* after;
    std::size_t caretAfter;
};

// A fresh LocatorKeyRules is built for every row, so no state carries from one case to the next.
LocatorKeyRules::Result press(const KeyCase& c) {
    const LocatorKeyRules rules(c.text, c.caret, c.selection);
    if (c.key == kBackspace)
        return rules.backspace();
    if (c.key == kDelete)
        return rules.erase();
    return rules.type(c.key);
}

// The key is printed as a number, so blanks, control characters and non-ASCII keys stay readable
// in a failure message.
std::string describe(const KeyCase& c) {
    return std::string("\"") + c.text + "\" caret " + std::to_string(c.caret) + " selection " +
           std::to_string(c.selection) + " key " + std::to_string(static_cast<unsigned>(c.key));
}

// Whether a character fits depends on the place at the caret. When the field is full, typing with
// the caret at the end is Refused, but typing with the caret inside is Ignored; both leave the
// text and caret as they were.
TEST(LocatorKeyRules, EachPlaceTakesItsOwnKindOfCharacter) {
    const KeyCase cases[] = {
        // Places 1 and 2: letters A-R, upper-cased.
        {"", 0, 0, U'j', Outcome::Edited, "J", 1},
        {"", 0, 0, U'R', Outcome::Edited, "R", 1},
        {"", 0, 0, U'S', Outcome::Refused, "", 0},
        {"", 0, 0, U'5', Outcome::Refused, "", 0},
        {"J", 1, 0, U'n', Outcome::Edited, "JN", 2},
        {"J", 1, 0, U's', Outcome::Refused, "J", 1},
        // Places 3 and 4: digits.
        {"JN", 2, 0, U'3', Outcome::Edited, "JN3", 3},
        {"JN", 2, 0, U'A', Outcome::Refused, "JN", 2},
        {"JN3", 3, 0, U'6', Outcome::Edited, "JN36", 4},
        {"JN3", 3, 0, U'.', Outcome::Refused, "JN3", 3},
        // Places 5 and 6: letters A-X.
        {"JN36", 4, 0, U'b', Outcome::Edited, "JN36B", 5},
        {"JN36", 4, 0, U'x', Outcome::Edited, "JN36X", 5},
        {"JN36", 4, 0, U'Y', Outcome::Refused, "JN36", 4},
        {"JN36B", 5, 0, U'e', Outcome::Edited, "JN36BE", 6},
        {"JN36B", 5, 0, U'9', Outcome::Refused, "JN36B", 5},
        // No seventh place; a full field takes no more, wherever the caret stands.
        {"JN36BE", 6, 0, U'A', Outcome::Refused, "JN36BE", 6},
        {"JN36BE", 2, 0, U'4', Outcome::Ignored, "JN36BE", 2},
        // The place is the caret's, not the end's: a letter typed first in front of digits.
        {"36", 0, 0, U'k', Outcome::Edited, "K36", 1},
        // A selection is replaced by the typed character.
        {"JN36BE", 2, 1, U'4', Outcome::Edited, "JN46BE", 3},
        {"JN36BE", 0, 6, U'a', Outcome::Edited, "A", 1},
        // Characters outside ASCII, blanks and control characters are refused.
        {"", 0, 0, U'\u00e9', Outcome::Refused, "", 0},
        {"JN", 2, 0, U' ', Outcome::Refused, "JN", 2},
        {"JN", 2, 0, U'\x16', Outcome::Refused, "JN", 2},
    };
    for (const KeyCase& c : cases) {
        const LocatorKeyRules::Result r = press(c);
        EXPECT_EQ(r.outcome, c.outcome) << describe(c);
        EXPECT_EQ(r.text, c.after) << describe(c);
        EXPECT_EQ(r.caret, c.caretAfter) << describe(c);
    }
}

// Backspace edits only with the caret at the end and no selection; on an empty field it is Ignored
// rather than Refused. Delete edits only with the caret just before the last character, with or
// without a one-character selection, so on "JN36BE" caret 5 removes the 'E' and caret 4 is
// refused.
TEST(LocatorKeyRules, BackspaceOnlyAtTheEndAndDeleteOnlyBeforeTheLastCharacter) {
    const KeyCase cases[] = {
        {"JN36BE", 6, 0, kBackspace, Outcome::Edited, "JN36B", 5},
        {"J", 1, 0, kBackspace, Outcome::Edited, "", 0},
        {"", 0, 0, kBackspace, Outcome::Ignored, "", 0},
        {"JN36BE", 5, 0, kBackspace, Outcome::Refused, "JN36BE", 5},
        {"JN36BE", 0, 0, kBackspace, Outcome::Refused, "JN36BE", 0},
        {"JN36BE", 3, 3, kBackspace, Outcome::Refused, "JN36BE", 3},
        {"JN36BE", 5, 0, kDelete, Outcome::Edited, "JN36B", 5},
        {"JN36BE", 5, 1, kDelete, Outcome::Edited, "JN36B", 5},
        {"J", 0, 0, kDelete, Outcome::Edited, "", 0},
        {"JN36BE", 6, 0, kDelete, Outcome::Refused, "JN36BE", 6},
        {"JN36BE", 4, 0, kDelete, Outcome::Refused, "JN36BE", 4},
        {"", 0, 0, kDelete, Outcome::Refused, "", 0},
    };
    for (const KeyCase& c : cases) {
        const LocatorKeyRules::Result r = press(c);
        EXPECT_EQ(r.outcome, c.outcome) << describe(c);
        EXPECT_EQ(r.text, c.after) << describe(c);
        EXPECT_EQ(r.caret, c.caretAfter) << describe(c);
    }
}

// Caret 9 and selection 4 both lie beyond the three characters of "JN3". They are held at position
// 3, so the '6' lands in the fourth place (a digit) and the caret ends at 4.
TEST(LocatorKeyRules, CaretAndSelectionBeyondTheTextAreHeldAtItsEnd) {
    const LocatorKeyRules::Result r = LocatorKeyRules("JN3", 9, 4).type(U'6');
    EXPECT_EQ(r.outcome, Outcome::Edited);
    EXPECT_EQ(r.text, "JN36");
    EXPECT_EQ(r.caret, 4u);
}

} // namespace
