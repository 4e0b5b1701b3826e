/*
 * Builds the voice items of the spelling options from the four-letter folders under "sounds",
 * sorted without regard to case. Each item is labelled with its language and gender when its first
 * three letters match a known language code, and the item of the current voice is marked;
 * voiceOfItem takes the folder back as an item's first four characters.
 */
#include "VoiceList.h"

#include "LanguageList.h"
#include "LanguageText.h"
#include "SoundFolders.h"
#include "TextUtil.h"

#include <algorithm>

namespace veluna {

namespace {

constexpr int kMaleEntry = 251;
constexpr int kFemaleEntry = 252;

const char* languageNameOf(const std::string& code) {
    for (const auto& known : LanguageNames())
        if (*known.code && code == known.code)
            return known.name;
    return nullptr;
}

// "ENUM (english - male)". The gender is shown inside the language's parenthesis, so a folder whose first
// letters name no language shows its name alone.
std::string itemOf(const std::string& folder, const LanguageText& texts) {
    std::string item = upper(folder);
    const char* language = languageNameOf(item.substr(0, 3));
    if (!language)
        return item;
    item += " (";
    item += language;
    // The fourth letter of the upper-cased folder picks the gender; any letter other than F or M
    // shows the language alone.
    if (item[3] == 'F')
        item += " - " + texts[kFemaleEntry];
    else if (item[3] == 'M')
        item += " - " + texts[kMaleEntry];
    item += ")";
    return item;
}

} // namespace

VoiceList VoiceList::of(const std::filesystem::path& dataFolder, const LanguageText& texts,
                        const std::string& currentVoice) {
    VoiceList list;
    const auto sounds = SoundFolders::of(dataFolder).sounds;
    if (sounds.empty())
        return list;
    std::vector<std::string> folders;
    std::error_code ec;
    // With the error_code overloads, a missing or unreadable folder does not throw: the loop
    // simply yields no entries, and is_directory gives false on error.
    for (const auto& entry : std::filesystem::directory_iterator(sounds, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == 4 && entry.is_directory(ec))
            folders.push_back(name);
    }
    // Upper-cased names are compared, so "enuf" sorts before "ENUM".
    std::sort(folders.begin(), folders.end(),
              [](const std::string& a, const std::string& b) { return upper(a) < upper(b); });
    for (const auto& folder : folders) {
        // Only the first matching folder is selected, so of two folders differing only in case the
        // earlier one wins.
        if (list.selected < 0 && equalsNoCase(folder, currentVoice))
            list.selected = static_cast<int>(list.items.size());
        list.items.push_back(itemOf(folder, texts));
    }
    return list;
}

std::string voiceOfItem(const std::string& item) {
    return cut(item, 4);
}

} // namespace veluna
