/*
 * Finds the data folder's "sounds" folder in any case, then derives whether voices exist and
 * whether Morse recordings exist under its "cw" folder.
 */
#include "SoundFolders.h"

#include "FolderEntry.h"

namespace veluna {

SoundFolders SoundFolders::of(const std::filesystem::path& dataFolder) {
    SoundFolders folders;
    folders.sounds = findEntryNoCase(dataFolder, "sounds", EntryKind::Folder);
    folders.voices = !folders.sounds.empty();
    folders.cwRecordings =
        folders.voices && !findEntryNoCase(folders.sounds, "cw", EntryKind::Folder).empty();
    return folders;
}

} // namespace veluna
