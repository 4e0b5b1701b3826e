/*
 * Formats one real number through a printf-like format text whose directives take the form
 * [index:][-][width][.precision]type. Each directive is parsed, rendered with snprintf, optionally
 * grouped into thousands, and padded to its width. Only f, n, m, e and g are accepted, in either
 * case. A '*', an index other than 0, a lone trailing '%' or a value that is not finite makes the
 * whole result empty rather than partly formatted.
 */
#include "DelphiFormat.h"

#include <cmath>
#include <cstdio>

namespace veluna {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Adds the separator in front of each group of three integer digits, counted back from the dot.
// For example, "-1234567.50" becomes "-1,234,567.50": the separators go before digit positions 1
// and 4 of "1234567".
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
    char buf[512];
    // precision is passed as the argument for '*' in formats such as "%.*f".
    std::snprintf(buf, sizeof buf, format, precision, value);
    return buf;
}

} // namespace

std::optional<std::string> formatWithNumber(std::string_view format, double value,
                                            std::string_view thousandsSeparator) {
    std::string out;
    // A directive without "n:" takes the index after the previous one, so a second such directive
    // asks for argument 1 and fails.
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
        int number = -1;
        while (j < format.size() && isDigit(format[j]))
            ++j;
        // Digits count as an index only when ':' follows them. Otherwise i stays put and the same
        // digits are read again below as the width.
        if (j < format.size() && format[j] == ':' && j > i) {
            argIndex = std::stoi(std::string(format.substr(i, j - i)));
            i = j + 1;
        }
        bool leftAlign = false;
        if (i < format.size() && format[i] == '-') {
            leftAlign = true;
            ++i;
        }
        if (i < format.size() && format[i] == '*')
            return std::nullopt; // a width taken from the arguments needs an integer
        j = i;
        while (j < format.size() && isDigit(format[j]))
            ++j;
        if (j > i)
            number = std::stoi(std::string(format.substr(i, j - i)));
        const int width = number < 0 ? 0 : number;
        i = j;
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*')
                return std::nullopt;
            j = i;
            while (j < format.size() && isDigit(format[j]))
                ++j;
            // A dot with no digits after it means precision 0.
            precision = j > i ? std::stoi(std::string(format.substr(i, j - i))) : 0;
            i = j;
        }
        if (i >= format.size())
            return std::nullopt;
        // Setting bit 0x20 lower-cases an ASCII letter, so "%F" and "%f" are handled alike.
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
            // The default is two decimals: "%f" with 3.14159 gives "3.14".
            text = printfNumber("%.*f", precision < 0 ? 2 : precision, value);
            break;
        case 'n':
        case 'm':
            text =
                withThousands(printfNumber("%.*f", precision < 0 ? 2 : precision, value), thousandsSeparator);
            break;
        case 'e':
            // The precision here counts significant digits, so printf gets one fewer. For example,
            // "%.3e" with 1234.5 becomes "%.2E" and gives "1.23E+03"; with no precision, 14
            // decimals give 15 significant digits.
            text = printfNumber("%.*E", precision < 0 ? 14 : (precision > 0 ? precision - 1 : 0), value);
            break;
        case 'g':
            text = printfNumber("%.*G", precision < 0 ? 15 : precision, value);
            break;
        default:
            return std::nullopt; // d, u, x, s, p or an unknown letter cannot show a real number
        }
        // The text is padded with spaces up to the width and never cut: "%6.1f" with 3.5 gives "
        // 3.5", and "%-6.1f" puts the spaces after the number.
        if (static_cast<int>(text.size()) < width)
            text = leftAlign ? text + std::string(width - text.size(), ' ')
                             : std::string(width - text.size(), ' ') + text;
        out += text;
    }
    return out;
}

} // namespace veluna
