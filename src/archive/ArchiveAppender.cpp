/*
 * Batches archive records per kind in memory, and writes each kind's batch with a single
 * appendRecords call. append notes the time of the first record in an empty queue, then encodes
 * the text. It flushes when 256 records are waiting over all kinds, or when the oldest has waited
 * 500 ms. Otherwise it calls onWaiting, but only for the first record, so that the owner can
 * arrange a later flush.
 */
#include "ArchiveAppender.h"

namespace veluna {

namespace {

// pending_ is indexed by the kind's value, so the constructor must list the kinds in the order of
// their values.
std::size_t slot(ArchiveKind kind) {
    return static_cast<std::size_t>(kind);
}

} // namespace

ArchiveAppender::ArchiveAppender(const std::filesystem::path& dataFolder, SteadyClock now)
    : pending_{Pending{ArchiveFile(dataFolder, ArchiveKind::Dx), {}},
               Pending{ArchiveFile(dataFolder, ArchiveKind::Wwv), {}},
               Pending{ArchiveFile(dataFolder, ArchiveKind::Ann), {}},
               Pending{ArchiveFile(dataFolder, ArchiveKind::Chat), {}},
               Pending{ArchiveFile(dataFolder, ArchiveKind::Talk), {}}},
      now_(std::move(now)) {}

ArchiveAppender::~ArchiveAppender() {
    flush();
}

void ArchiveAppender::append(ArchiveKind kind, const std::string& text) {
    Pending& p = pending_[slot(kind)];
    const SteadyTime now = now_();
    // The queue was empty: this record becomes the oldest.
    const bool first = count_ == 0;
    if (first)
        oldest_ = now;
    p.records += ArchiveFile::encode(text, archiveCapacity(kind));
    ++count_;
    // Age is checked only when a record arrives. Records at 0 ms and 510 ms: the second append
    // flushes both. A queue that then goes quiet waits for the owner's flush.
    if (count_ >= kMostWaiting || now - oldest_ >= kLongestWait)
        flush();
    else if (first && onWaiting_)
        onWaiting_();
}

void ArchiveAppender::flush() {
    for (Pending& p : pending_) {
        if (p.records.empty())
            continue;
        p.file.appendRecords(p.records);
        p.records.clear();
    }
    // oldest_ is left as it is; the next first record sets it again.
    count_ = 0;
}

} // namespace veluna
