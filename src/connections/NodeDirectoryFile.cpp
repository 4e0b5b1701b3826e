#include "NodeDirectoryFile.h"

#include "AtomicFile.h"
#include "NodeDirectory.h"
#include "TelnetFile.h"
#include "UserNotifier.h"

#include <fstream>
#include <iterator>

namespace veluna {

namespace {

// The whole file when it is a regular file that opens for reading.
std::optional<std::string> readFile(const std::filesystem::path& file,
                                    std::size_t limit = std::string::npos) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes;
    if (limit == std::string::npos) {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        bytes.resize(limit);
        in.read(bytes.data(), static_cast<std::streamsize>(limit));
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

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

std::optional<std::string> NodeDirectoryFile::fatal(const std::string& text) const {
    notifier_.show(BoxKind::Error, text);
    return text;
}

bool NodeDirectoryFile::LoadNodeDirectory(NodeDirectory& directory) const {
    const auto bytes = readFile(path());
    if (!bytes) {
        // Only a missing file is created: one that is there but unreadable is not overwritten.
        if (!nameTaken(path()))
            writeFileAtomically(path(), "", nullptr);
        directory.assign({});
        return false;
    }
    directory.assign(TelnetFile::decode(*bytes));
    return true;
}

bool NodeDirectoryFile::SaveNodeDirectory(NodeDirectory& directory) const {
    std::string error;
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
    const auto older = readFile(path());
    if (!older || !writeFileAtomically(file(TelnetFile::kSavedName), *older, nullptr))
        return fatal(kConversionCopyFailed);
    if (!writeFileAtomically(path(), TelnetFile::convertOlderForm(*older), nullptr))
        return fatal(kConversionWriteFailed);
    return std::nullopt;
}

std::optional<std::string> NodeDirectoryFile::checkAtStartup(NodeDirectory& directory) const {
    if (const auto head = readFile(path(), TelnetFile::kHeadSize)) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(path(), ec);
        if (!ec && TelnetFile::isOlderForm(*head, size))
            if (auto failed = ConvertNodeDirectory())
                return failed;
    } else if (readFile(file(TelnetFile::kSeedName), 0)) {
        // A TELNET.DAT that is there but does not open is not replaced.
        if (nameTaken(path()))
            return fatal(kSeedRenameFailed);
        std::error_code ec;
        std::filesystem::rename(file(TelnetFile::kSeedName), path(), ec);
        if (ec)
            return fatal(kSeedRenameFailed);
    } else if (!nameTaken(path())) {
        writeFileAtomically(path(), "", nullptr);
    }
    LoadNodeDirectory(directory);
    return std::nullopt;
}

} // namespace veluna
