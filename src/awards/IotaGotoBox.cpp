#include "IotaGotoBox.h"

#include "IotaBlocks.h"
#include "TextUtil.h"

namespace veluna {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int digit(char c) {
    return c - '0';
}

// The first character that breaks a rule, kept text being `text` up to there; npos when all hold.
// Position 0 is the start of a continent code, 1 its completion, 3 to 5 the digits of the number, each
// checked against the continent's capacity with zeros standing for the digits still to come.
std::size_t firstRefused(const std::string& text) {
    if (text.empty())
        return std::string::npos;
    const char first = text[0];
    if (first != 'A' && first != 'E' && first != 'N' && first != 'O' && first != 'S')
        return 0;
    if (text.size() < 2)
        return std::string::npos;
    const int block = IotaBlocks::blockOfCode(text.substr(0, 2));
    if (block < 0)
        return 1;
    if (text.size() < 3)
        return std::string::npos;
    if (text[2] != '-')
        return 2;
    const int capacity = kIotaBlockTable[static_cast<std::size_t>(block)].capacity;
    int number = 0;
    int scale = 100;
    for (std::size_t i = 3; i < text.size(); ++i) {
        const char c = text[i];
        // The hundreds go as far as the capacity: OC reaches into the 300s.
        if (!isDigit(c))
            return i;
        number += digit(c) * scale;
        if (number > capacity)
            return i;
        scale /= 10;
    }
    return std::string::npos;
}

} // namespace

bool IotaGotoBox::change(std::string_view edited) {
    const bool grew = edited.size() > text_.size();
    std::string text = upper(edited);
    bool beep = false;
    // A dash typed after the one the box added, or a digit typed where the dash belongs, is what the
    // operator meant: the reference reads the same either way.
    if (text.size() >= 3 && isDigit(text[2]))
        text.insert(2, 1, '-');
    if (grew && text.size() >= 4 && text.compare(2, 2, "--") == 0)
        text.erase(3, 1);
    for (std::size_t at = firstRefused(text); at != std::string::npos; at = firstRefused(text)) {
        beep = true;
        if (at == 0)
            text.clear();
        else if (at == 1)
            text.resize(1);
        else
            text.erase(at, 1);
    }
    if (text.size() > kLength) {
        text.resize(kLength);
        beep = true;
    }
    // The dash follows a completed code; it is not added again while the operator deletes back over it.
    if (grew && text.size() == 2)
        text += '-';
    text_ = text;
    return beep;
}

int IotaGotoBox::enter() {
    const int record = recordOf(text_);
    if (record != 0)
        text_.clear();
    return record;
}

int IotaGotoBox::recordOf(std::string_view text) {
    if (text.size() != kLength || text[2] != '-')
        return 0;
    const int block = IotaBlocks::blockOfCode(upper(text.substr(0, 2)));
    if (block < 0)
        return 0;
    int number = 0;
    for (char c : text.substr(3)) {
        if (!isDigit(c))
            return 0;
        number = number * 10 + digit(c);
    }
    const IotaBlock& b = kIotaBlockTable[static_cast<std::size_t>(block)];
    if (number > b.capacity)
        return 0;
    return b.first + (number == 0 ? 0 : number - 1);
}

} // namespace veluna
