/*
 * Keeps TELNET.DAT in step with the node directory and makes sure a usable file is in place when
 * the program starts. checkAtStartup reads the file's head and size to choose between converting
 * the older form, renaming TELNET.RAW into place and creating an empty file, and then always calls
 * LoadNodeDirectory. Every write goes through writeFileAtomically. A failure is reported through
 * the notifier: a fatal one returns its shown text, so the caller can end the run.
 */
#include "NodeDirectoryFile.h"

#include "AtomicFile.h"
#include "NodeDirectory.h"
#include "TelnetFile.h"
#include "UserNotifier.h"
#include "WholeFile.h"

namespace veluna {

namespace {

// symlink_status does not follow links, so a dangling link also counts as taken; a status that
// cannot be read is not known, so it counts as free.
bool nameTaken(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

} // namespace

NodeDirectoryFile::NodeDirectoryFile(std::filesystem::path dataFolder, UserNotifier& notifier)
    : folder_(std::move(dataFolder)), notifier_(notifier) {}

std::filesystem::path NodeDirectoryFile::path() const {
    return file(TelnetFile::kFileName);
}

// The text is shown and also returned, so each caller can end with a single `return fatal(...)`.
std::optional<std::string> NodeDirectoryFile::fatal(const std::string& text) const {
    notifier_.show(BoxKind::Error, text);
    return text;
}

bool NodeDirectoryFile::LoadNodeDirectory(NodeDirectory& directory) const {
    std::string error;
    const auto bytes = readWholeFile(path(), &error);
    if (!bytes) {
        // Only a missing file is created: one that is there but unreadable is not overwritten.
        if (!nameTaken(path()))
            writeFileAtomically(path(), "", nullptr);
        else
            notifier_.show(BoxKind::Warning, "The node directory starts empty: " + error);
        // Reached on both branches above, so a failed load never leaves rows from an earlier load
        // in the directory.
        directory.assign({});
        return false;
    }
    directory.assign(TelnetFile::decode(*bytes));
    return true;
}

bool NodeDirectoryFile::SaveNodeDirectory(NodeDirectory& directory) const {
    std::string error;
    // markSaved runs only after the write succeeded, so a failed save keeps the directory marked
    // as modified and a later save retries it.
    if (!writeFileAtomically(path(), TelnetFile::encode(directory.records()), &error,
                             file(TelnetFile::kBackupName))) {
        notifier_.show(BoxKind::Error, "Input/output error, TELNET.DAT was not saved: " + error);
        return false;
    }
    directory.markSaved();
    return true;
}

std::optional<std::string> NodeDirectoryFile::ConvertNodeDirectory() const {
    // The older file is copied rather than renamed, so that TELNET.DAT is there at every instant.
    const auto older = readWholeFile(path());
    // The older text is read once and used both for TELNET.SAV and for the conversion; if either
    // step fails, TELNET.DAT is left untouched in the older form.
    if (!older || !writeFileAtomically(file(TelnetFile::kSavedName), *older, nullptr))
        return fatal(kConversionCopyFailed);
    // When this write fails, TELNET.SAV already exists and TELNET.DAT is still the older form.
    if (!writeFileAtomically(path(), TelnetFile::convertOlderForm(*older), nullptr))
        return fatal(kConversionWriteFailed);
    return std::nullopt;
}

std::optional<std::string> NodeDirectoryFile::checkAtStartup(NodeDirectory& directory) const {
    // readFileStart gives a head only when the file opens, and that choice decides between the
    // three branches; isOlderForm needs both the head and the size.
    if (const auto head = readFileStart(path(), TelnetFile::kHeadSize)) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path(), ec);
        // If the size cannot be read, the check is skipped and the file is loaded as it is.
        if (!ec && TelnetFile::isOlderForm(*head, size))
            if (auto failed = ConvertNodeDirectory())
                return failed;
    } else if (probeDataFile(file(TelnetFile::kSeedName)) == DataFileState::Readable) {
        // A TELNET.DAT that is there but does not open is not replaced.
        if (nameTaken(path()))
            return fatal(kSeedRenameFailed);
        std::error_code ec;
        std::filesystem::rename(file(TelnetFile::kSeedName), path(), ec);
        if (ec)
            return fatal(kSeedRenameFailed);
    } else if (!nameTaken(path())) {
        // Any failure of this write is not checked; LoadNodeDirectory below then reports what it
        // finds.
        writeFileAtomically(path(), "", nullptr);
    }
    // The load's result is not used: an unreadable file still gives an empty directory and a run
    // that goes on.
    LoadNodeDirectory(directory);
    return std::nullopt;
}

} // namespace veluna
