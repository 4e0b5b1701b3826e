#include "NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace veluna {

namespace {

// Widths, precisions and argument indexes come from language files that travel between users: anything
// larger than this makes the whole format unusable rather than building a huge text.
constexpr int kLargestFormatNumber = 64;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the digit run starting at pos and moves pos past it. No digits give -1; a run worth more than
// kLargestFormatNumber gives no value.
std::optional<int> readFormatNumber(std::string_view format, std::size_t& pos) {
    int number = -1;
    while (pos < format.size() && isDigit(format[pos])) {
        number = (number < 0 ? 0 : number * 10) + (format[pos] - '0');
        if (number > kLargestFormatNumber)
            return std::nullopt;
        ++pos;
    }
    return number;
}

std::string withThousands(const std::string& fixed, std::string_view separator) {
    // fixed is "[-]digits[.digits]"
    std::size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
    std::size_t dot = fixed.find('.');
    if (dot == std::string::npos)
        dot = fixed.size();
    std::string r = fixed.substr(0, start);
    const std::string digits = fixed.substr(start, dot - start);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            r += separator;
        r += digits[i];
    }
    r += fixed.substr(dot);
    return r;
}

std::string printfNumber(const char* format, int precision, double value) {
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

} // namespace

std::optional<std::string> formatWithNumber(std::string_view format, double value,
                                            std::string_view thousandsSeparator) {
    std::string out;
    int nextArg = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i >= format.size())
            return std::nullopt;
        if (format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // [index ":"] ["-"] [width] ["." precision] type
        int argIndex = nextArg;
        std::size_t j = i;
        const auto leading = readFormatNumber(format, j);
        if (!leading)
            return std::nullopt;
        if (j < format.size() && format[j] == ':' && j > i) {
            argIndex = *leading;
            i = j + 1;
        }
        bool leftAlign = false;
        if (i < format.size() && format[i] == '-') {
            leftAlign = true;
            ++i;
        }
        if (i < format.size() && format[i] == '*')
            return std::nullopt; // a width taken from the arguments needs an integer
        const auto number = readFormatNumber(format, i);
        if (!number)
            return std::nullopt;
        const int width = *number < 0 ? 0 : *number;
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*')
                return std::nullopt;
            const auto digits = readFormatNumber(format, i);
            if (!digits)
                return std::nullopt;
            precision = *digits < 0 ? 0 : *digits;
        }
        if (i >= format.size())
            return std::nullopt;
        const char type = static_cast<char>(format[i] | 0x20); // lower case
        ++i;
        if (argIndex != 0)
            return std::nullopt; // only one argument exists
        nextArg = argIndex + 1;
        if (!std::isfinite(value))
            return std::nullopt;
        std::string text;
        switch (type) {
        case 'f':
            text = printfNumber("%.*f", precision < 0 ? 2 : precision, value);
            break;
        case 'n':
        case 'm':
            text =
                withThousands(printfNumber("%.*f", precision < 0 ? 2 : precision, value), thousandsSeparator);
            break;
        case 'e':
            text = printfNumber("%.*E", precision < 0 ? 14 : (precision > 0 ? precision - 1 : 0), value);
            break;
        case 'g':
            text = printfNumber("%.*G", precision < 0 ? 15 : precision, value);
            break;
        default:
            return std::nullopt; // d, u, x, s, p or an unknown letter cannot show a real number
        }
        const auto fieldWidth = static_cast<std::size_t>(width);
        if (text.size() < fieldWidth)
            text = leftAlign ? text + std::string(fieldWidth - text.size(), ' ')
                             : std::string(fieldWidth - text.size(), ' ') + text;
        out += text;
    }
    return out;
}

} // namespace veluna
