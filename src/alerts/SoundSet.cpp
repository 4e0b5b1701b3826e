/*
 * Loads one spelling folder and the common folder into a set that does not change once built,
 * keyed by lower-case file name without ".wav". Load walks the expected file lists, finding
 * folders and files without regard to case. Each file that cannot be found, is larger than
 * kMaxWavBytes, or decodes to nothing is left out and listed in missing_, except logbook.wav. word
 * goes through fileOfWord, so only the characters and words that function knows can ever be found.
 */
#include "SoundSet.h"

#include "FolderEntry.h"
#include "TextUtil.h"
#include "WavData.h"
#include "WholeFile.h"

namespace veluna {

namespace {

std::optional<PcmSound> readSound(const std::filesystem::path& file) {
    // One byte beyond the largest sound tells a file that is too large.
    const auto bytes = readFileStart(file, kMaxWavBytes + 1);
    if (!bytes || bytes->size() > kMaxWavBytes)
        return std::nullopt;
    auto sound = decodeWav(*bytes);
    // A valid image with no samples counts as absent, so the file is reported missing instead of
    // silently playing nothing.
    if (sound && sound->samples.empty())
        return std::nullopt;
    return sound;
}

// The file name (without ".wav") that an upper-case word plays.
std::string fileOfWord(std::string_view word) {
    // Single characters map to their own file: "A" and "7" to "a" and "7", "." to "point", and "/"
    // to "stroke". Any other character gives the empty name, which word turns into nullptr.
    if (word.size() == 1) {
        const char c = word[0];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))
            return std::string(1, lowerChar(c));
        if (c == '.')
            return "point";
        if (c == '/')
            return "stroke";
        return {};
    }
    // "POINT" and "." both reach point.wav. A word not in this list gives the empty name.
    static constexpr std::string_view kWords[] = {"CW",  "DXCC",   "GHZ",   "IOTA",  "LOGBOOK", "LONGWAVE",
                                                  "NEW", "NONEED", "NOQSL", "NOQSO", "POINT",   "RTTY",
                                                  "SAT", "SEEKED", "SSB",   "TALK"};
    for (std::string_view w : kWords) {
        if (w == word)
            return lower(word);
    }
    return {};
}

} // namespace

std::vector<std::string> SoundSet::characterFiles() {
    std::vector<std::string> files;
    // The list is 10 digits, 26 letters, then point and stroke: 38 names, matching the single
    // characters fileOfWord accepts.
    for (char c = '0'; c <= '9'; ++c)
        files.push_back(std::string(1, c) + ".wav");
    for (char c = 'a'; c <= 'z'; ++c)
        files.push_back(std::string(1, c) + ".wav");
    files.push_back("point.wav");
    files.push_back("stroke.wav");
    return files;
}

std::vector<std::string> SoundSet::wordFiles() {
    return {"cw.wav",       "dxcc.wav", "ghz.wav", "iota.wav",   "logbook.wav",
            "longwave.wav", "rtty.wav", "sat.wav", "seeked.wav", "ssb.wav"};
}

std::vector<std::string> SoundSet::commonFiles() {
    return {"new.wav", "noneed.wav", "noqsl.wav", "noqso.wav", "talk.wav"};
}

bool SoundSet::isMorseFolder() const {
    return equalsNoCase(wavFolder_, "CW");
}

std::shared_ptr<const SoundSet> SoundSet::Load(const std::filesystem::path& soundsFolder,
                                               const std::string& wavFolder) {
    auto set = std::make_shared<SoundSet>();
    set->wavFolder_ = wavFolder;

    auto loadFolder = [&](const std::string& folderName, const std::vector<std::string>& files) {
        // An empty folder name yields an empty path, and then every file of the list goes to
        // missing_.
        const auto folder = folderName.empty() ? std::filesystem::path{}
                                               : findEntryNoCase(soundsFolder, folderName, EntryKind::Folder);
        for (const std::string& name : files) {
            std::optional<PcmSound> sound;
            if (!folder.empty()) {
                if (const auto file = findEntryNoCase(folder, name, EntryKind::File); !file.empty())
                    sound = readSound(file);
            }
            // Every listed name ends in ".wav", so cutting four characters gives the key
            // fileOfWord produces. A miss is listed under the folder name as passed, not as found
            // on disk.
            if (sound)
                set->words_.emplace(name.substr(0, name.size() - 4), std::move(*sound));
            else if (name != "logbook.wav") // optional in every voice
                set->missing_.push_back(folderName + "/" + name);
        }
    };

    auto files = characterFiles();
    // The Morse folder carries only characters, so its word files are neither loaded nor reported
    // missing.
    if (!set->isMorseFolder()) {
        const auto words = wordFiles();
        files.insert(files.end(), words.begin(), words.end());
    }
    loadFolder(wavFolder, files);
    loadFolder("common", commonFiles());
    return set;
}

const PcmSound* SoundSet::word(std::string_view upperWord) const {
    const std::string file = fileOfWord(upperWord);
    if (file.empty())
        return nullptr;
    const auto it = words_.find(file);
    return it == words_.end() ? nullptr : &it->second;
}

} // namespace veluna
