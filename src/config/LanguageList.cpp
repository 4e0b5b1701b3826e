/*
 * Builds the language choice from the language files of the data folder: each file name's
 * remainder is upper-cased and, when it equals a known code, followed by that language's name; the
 * current code selects the first item starting with it.
 */
#include "LanguageList.h"

#include "LanguageFile.h"
#include "TextUtil.h"

namespace veluna {

// The empty last slot is skipped in FillLanguageList by testing the code's first character.
const std::vector<LanguageName>& LanguageNames() {
    static const std::vector<LanguageName> names = {
        {"BGR", "bulgarian/\xC1\xFA\xEB\xE3\xE0\xF0\xF1\xEA\xE8"},
        {"CSY", "czech/cesky"},
        {"DAN", "danish/dansk"},
        {"DEU", "german/deutsch"},
        {"ENU", "english"},
        {"ESP", "spanish/espa\xF1ol"},
        {"ES2", "spanish/espa\xF1ol"},
        {"FIN", "finnish/suomi"},
        {"FRA", "french/fran\xE7"
                "ais"},
        {"ITA", "italian/italiano"},
        {"JPN", "japanese/\x93\xFA\x96\x7B\x8C\xEA"},
        {"NLD", "dutch/nederlands"},
        {"NOR", "norwegian/norsk"},
        {"PLK", "polish/polski"},
        {"PTB", "portuguese/portugu\xEAs"},
        {"RUS", "russian/\xF0\xF3\xF1\xF1\xEA\xE8\xE9"},
        {"SKY", "slovak"},
        {"SLO", "slovenian/slovenina"},
        {"SVE", "swedish/svenska"},
        {"", ""},
    };
    return names;
}

LanguageList FillLanguageList(const std::filesystem::path& dataFolder, const std::string& currentCode) {
    LanguageList list;
    for (const auto& file : findLanguageFiles(dataFolder)) {
        // Whatever follows "VLNMSG83.": the code, or more when the name goes on.
        const std::string rest = upper(file.filename().string().substr(9));
        std::string item = rest;
        for (const auto& known : LanguageNames())
            if (*known.code && rest == known.code)
                item = rest + " (" + known.name + ")";
        // The comparison is case-sensitive against the upper-cased item and only the first match
        // is kept; a remainder such as "ENUX" also gives the code "ENU".
        if (list.selected < 0 && languageCodeOfItem(item) == currentCode)
            list.selected = static_cast<int>(list.items.size());
        list.items.push_back(item);
    }
    return list;
}

std::string languageCodeOfItem(const std::string& item) {
    return cut(item, 3);
}

} // namespace veluna
