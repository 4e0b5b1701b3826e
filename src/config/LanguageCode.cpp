/*
 * Maps between language codes, file names and system language ids: the locale's first letters
 * become a primary id, and that id picks a code with a file set, falling back to ENU.
 */
#include "LanguageCode.h"

#include <cstdlib>
#include <string_view>

namespace veluna {

std::string languageFileName(const std::string& code) {
    return "VLNMSG83." + code;
}

// Matching is exact and case-sensitive, so "eng" is not replaced.
std::optional<std::string> replaceLegacyLanguage(const std::string& code) {
    static const std::pair<std::string_view, std::string_view> kLegacy[] = {
        {"ENG", "ENU"}, {"POL", "PLK"}, {"SWE", "SVE"}, {"TCH", "CSY"}, {"POR", "PTB"}};
    for (const auto& [from, to] : kLegacy)
        if (code == from)
            return std::string(to);
    return std::nullopt;
}

std::string ChooseDefaultLanguage(int id) {
    // Only the low byte is looked at: 0x0407 gives 0x07 and so "DEU".
    switch (id & 0xFF) {
    case 0x02:
        return "BGR";
    case 0x05:
        return "CSY";
    case 0x06:
        return "DAN";
    case 0x07:
        return "DEU";
    case 0x09:
        return "ENU";
    case 0x0A:
        return "ESP";
    case 0x0B:
        return "FIN";
    case 0x0C:
        return "FRA";
    case 0x10:
        return "ITA";
    case 0x11:
        return "JPN";
    case 0x13:
        return "NLD";
    case 0x14:
        return "NOR";
    case 0x15:
        return "PLK";
    case 0x16:
        return "PTB";
    case 0x19:
        return "RUS";
    case 0x1D:
        return "SVE";
    case 0x24:
        return "SLO";
    default:
        return "ENU";
    }
}

int systemPrimaryLanguageId() {
    const char* locale = nullptr;
    // LC_ALL is checked first and so overrides the other two; an empty variable counts as not set.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) {
            locale = v;
            break;
        }
    }
    if (!locale)
        return 0x09;
    // Only the first two characters are compared, case-sensitively: "de_DE.UTF-8" gives "de" and
    // 0x07, while "C" or "POSIX" match nothing and end at 0x09.
    const std::string_view lang = std::string_view(locale).substr(0, 2);
    static const std::pair<std::string_view, int> kIds[] = {
        {"bg", 0x02}, {"cs", 0x05}, {"da", 0x06}, {"de", 0x07}, {"en", 0x09}, {"es", 0x0A}, {"fi", 0x0B},
        {"fr", 0x0C}, {"it", 0x10}, {"ja", 0x11}, {"nl", 0x13}, {"nb", 0x14}, {"nn", 0x14}, {"no", 0x14},
        {"pl", 0x15}, {"pt", 0x16}, {"ru", 0x19}, {"sv", 0x1D}, {"sl", 0x24}, {"sk", 0x1B}, {"hu", 0x0E}};
    // "sk" and "hu" give ids that ChooseDefaultLanguage has no case for, so they end as "ENU"
    // there.
    for (const auto& [iso, id] : kIds)
        if (lang == iso)
            return id;
    return 0x09;
}

} // namespace veluna
