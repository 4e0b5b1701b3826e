#include "CountryTable.h"

#include "WholeFile.h"

#include <sys/stat.h>

namespace veluna {

namespace {

// A file changed less than this before it was read may change again without a visible change of its
// modification time (file systems stamp times at the granularity of the kernel's clock tick).
constexpr long long kTimeStampTrustSeconds = 2;

} // namespace

CountryTable::CountryTable(std::filesystem::path file) : file_(std::move(file)) {}

CountryTable::FileIdentity CountryTable::identify(const std::filesystem::path& file) {
    struct stat st {};
    FileIdentity id;
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return id;
    id.exists = true;
    id.size = static_cast<long long>(st.st_size);
    id.mtimeSeconds = static_cast<long long>(st.st_mtim.tv_sec);
    id.mtimeNanoseconds = static_cast<long long>(st.st_mtim.tv_nsec);
    id.inode = static_cast<unsigned long long>(st.st_ino);
    id.device = static_cast<unsigned long long>(st.st_dev);
    return id;
}

void CountryTable::refresh() {
    if (!followedByWatch()) {
        refreshByLooking();
        return;
    }
    const std::uint64_t generation = watch_->generation();
    if (generation == generation_ && !readAgain_)
        return;
    // Taken before the file is read: a change during the read brings the next generation.
    generation_ = generation;
    rebuild(identify(file_));
}

void CountryTable::refreshByLooking() {
    const FileIdentity now = identify(file_);
    if (refreshed_ && now == identity_ && !recent_ && !readAgain_)
        return;
    // A watch is tried at the first refresh and again whenever the file is seen changed, not at every
    // refresh: where watches are refused that would be a handful of system calls per resolution.
    if (!watchTriedAt_ || *watchTriedAt_ != now) {
        watchTriedAt_ = now;
        if (startWatch()) {
            rebuild(identify(file_)); // looked at again now that every later change is seen
            return;
        }
    }
    rebuild(now);
}

bool CountryTable::startWatch() {
    watch_.reset(); // one that lost track of the file
    auto watch = std::make_unique<FileChangeWatch>(file_);
    if (!watch->watching())
        return false;
    generation_ = watch->generation();
    watch_ = std::move(watch);
    return true;
}

void CountryTable::rebuild(const FileIdentity& identity) {
    refreshed_ = true;
    readAgain_ = false;
    found_.reset();
    const auto readAt = std::chrono::system_clock::now();
    std::optional<std::string> content;
    if (identity.exists)
        content = readWholeFile(file_);
    identity_ = content ? identity : FileIdentity{};
    const long long readSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(readAt.time_since_epoch()).count();
    recent_ = content && identity.mtimeSeconds + kTimeStampTrustSeconds >= readSeconds;
    if (content && *content == index_.content() && builds_ > 0)
        return; // the same bytes: the index stands
    index_ = CountryIndex(content.value_or(std::string()));
    ++builds_;
}

bool CountryTable::FindCountryBlock(std::string_view prefix, std::size_t lineLimit) {
    if (!refreshed_)
        refresh();
    foundLimit_ = lineLimit;
    found_ = index_.findBlock(prefix, lineLimit);
    return found_.has_value();
}

std::optional<TCountryRec> CountryTable::FindEntityByKey(std::string_view key) {
    if (!refreshed_)
        refresh();
    return index_.entity(key);
}

std::optional<TCountryRec> CountryTable::ReadCountryLine() {
    if (!found_ || *found_ == CountryIndex::kNoDataLine) {
        found_.reset();
        return std::nullopt;
    }
    const std::int32_t n = *found_;
    found_.reset();
    return index_.record(n, foundLimit_);
}

} // namespace veluna
