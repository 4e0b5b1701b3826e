#pragma once

// The Goto box of the IOTA window: the rules its text must keep at every change (a continent code, the dash
// the box adds after it, then a reference number within the continent's capacity), and the record that a
// complete reference goes to. A character that breaks a rule is taken back and the box beeps.

#include <string>
#include <string_view>

namespace veluna {

class IotaGotoBox {
public:
    // "EU-005".
    static constexpr std::size_t kLength = 6;

    // The text of the box after an edit: returns true when the box must beep because something typed was
    // refused. text() is then what the box shows.
    bool change(std::string_view edited);
    const std::string& text() const { return text_; }
    // Enter: the record of a complete reference (the box is emptied), else 0 and the box keeps its text.
    // The number 000 goes to the continent's first reference.
    int enter();

    // The record a complete reference text names; 0 when the text is not one.
    static int recordOf(std::string_view text);

private:
    std::string text_;
};

} // namespace veluna
