#pragma once

// The recorded sound sets of the data folder: "sounds" holds one folder per voice and the Morse recordings
// in "sounds/cw". Folder names are matched in any case.

#include <filesystem>

namespace veluna {

struct SoundFolders {
    std::filesystem::path sounds; // the "sounds" folder; empty when the data folder has none
    bool voices = false;          // spelling by a recorded voice is possible
    bool cwRecordings = false;    // spelling in Morse from recordings is possible

    static SoundFolders of(const std::filesystem::path& dataFolder);
};

} // namespace veluna
