#pragma once

// The recorded words of one spelling folder (a voice, or the Morse recordings "CW") and the common words,
// read whole into memory. A file that is missing or cannot be decoded is simply absent: its word plays
// nothing and the rest of the set works. A loaded set never changes; a new folder means a new set.

#include "PcmSound.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class SoundSet {
public:
    // Reads soundsFolder/wavFolder/ and soundsFolder/common/. Folder and file names are matched without
    // regard to case. The word files are read only when wavFolder is not "CW".
    static std::shared_ptr<const SoundSet> Load(const std::filesystem::path& soundsFolder,
                                                const std::string& wavFolder);

    // The recording of an upper-case word of the set ("A", "7", ".", "/", "POINT", "LOGBOOK", "NEW" ...);
    // nullptr when the set has none.
    const PcmSound* word(std::string_view upperWord) const;

    const std::string& wavFolder() const { return wavFolder_; }
    bool isMorseFolder() const;
    // Files of the set that were expected but not loaded (missing or unreadable), folder/name.
    const std::vector<std::string>& missingFiles() const { return missing_; }

    // The file names of the set, without folder: characters, then words, then common words.
    static std::vector<std::string> characterFiles();
    static std::vector<std::string> wordFiles();
    static std::vector<std::string> commonFiles();

private:
    std::string wavFolder_;
    std::map<std::string, PcmSound, std::less<>> words_; // by file name without ".wav", lower case
    std::vector<std::string> missing_;
};

} // namespace veluna
