/*
 * Formats the simulator's fields into a fixed-column "DX de" spot line. Each field is cut to its
 * maximum length first, and the frequency is normalised to one decimal.
 */
#include "SpotSimulatorLine.h"

#include "TextUtil.h"

#include <cctype>
#include <cstdio>

namespace veluna {

// For example, "14025,5" becomes "14025.5", "14025" becomes "14025.0" and "14025.53" becomes
// "14025.5". "14025." has no digit after the dot and is returned unchanged.
std::string SpotSimulatorLine::frequencyText(std::string_view typed) {
    std::string f(typed);
    if (const auto comma = f.find(','); comma != std::string::npos)
        f[comma] = '.';
    const auto dot = f.find('.');
    if (dot == std::string::npos)
        return f + ".0";
    for (std::size_t i = dot + 1; i < f.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(f[i])))
            return f.substr(0, i + 1);
    }
    return f;
}

std::string SpotSimulatorLine::build(const SimulatedSpotFields& fields) {
    const std::string logger = cut(fields.logger, kLoggerLength);
    const std::string frequency = frequencyText(cut(fields.frequency, kFrequencyLength));
    const std::string call = upper(cut(fields.call, kCallLength));
    const std::string comment = cut(fields.comment, kCommentLength);

    std::string line = "DX de " + logger + ":";
    // With a 5-character logger and "14025.0", blanks = 17 - 5 - 7 = 5. That gives 6 + 5 + 1 + 5 +
    // 7 = 24, so the frequency ends in column 24. Longer fields push it further right.
    const int blanks = 17 - static_cast<int>(logger.size()) - static_cast<int>(frequency.size());
    if (blanks > 0)
        line.append(static_cast<std::size_t>(blanks), ' ');
    line += frequency;
    line += "  ";
    line += call;
    // This relies on cut keeping the call within kCallLength, and likewise the comment within 31,
    // so the subtraction cannot wrap.
    line.append(kCallLength - call.size(), ' ');
    line += ' ';
    line += comment;
    line.append(31 - comment.size(), ' ');
    char time[8];
    // The modulo keeps a non-negative hour or minute to two digits, so hour 25 prints as 01.
    std::snprintf(time, sizeof time, "%02d%02dZ", fields.hour % 24, fields.minute % 60);
    line += time;
    line += " T";
    return line;
}

bool SpotSimulatorLine::complete(const SimulatedSpotFields& fields) {
    return !fields.frequency.empty() && !fields.call.empty() && !fields.logger.empty();
}

bool SpotSimulatorLine::frequencyCharAccepted(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '\b';
}

} // namespace veluna
