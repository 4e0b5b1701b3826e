#include "AdifField.h"

#include <charconv>

namespace veluna {

namespace {

// The length text of a tag, with blanks around it allowed; nothing for a text that is not a number of at
// most nine digits (a longer one cannot be a real length, and would not fit a number).
bool readLength(std::string_view text, std::size_t& length) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.size() > 9)
        return false;
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    length = value;
    return true;
}

} // namespace

std::string GetAdifField(std::string_view record, std::string_view name) {
    const std::string opening = "<" + std::string(name) + ":";
    const std::size_t at = record.find(opening);
    if (at == std::string_view::npos)
        return {};
    const std::size_t close = record.find('>', at);
    if (close == std::string_view::npos)
        return {};
    // After the name and its colon: the length, then perhaps a second colon and a type.
    std::string_view lengthText = record.substr(at + opening.size(), close - at - opening.size());
    if (const std::size_t colon = lengthText.find(':'); colon != std::string_view::npos)
        lengthText = lengthText.substr(0, colon);
    std::size_t length = 0;
    if (!readLength(lengthText, length))
        return {};
    return std::string(record.substr(close + 1, length));
}

} // namespace veluna
