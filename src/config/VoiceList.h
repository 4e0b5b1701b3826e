#pragma once

// The voices the spelling options offer: one item per four-letter folder of "sounds" ("ENUM (english -
// male)"), the language named when the first three letters are a known language code.

#include <filesystem>
#include <string>
#include <vector>

namespace veluna {

class LanguageText;

struct VoiceList {
    std::vector<std::string> items; // bytes of the program's character set
    int selected = -1;              // the item of the current voice; -1 when there is none

    // Items sorted by folder name; the selected one is the item whose voice is currentVoice (in any case).
    static VoiceList of(const std::filesystem::path& dataFolder, const LanguageText& texts,
                        const std::string& currentVoice);
};

// The voice folder an item stands for: its first four characters.
std::string voiceOfItem(const std::string& item);

} // namespace veluna
