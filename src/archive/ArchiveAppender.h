#pragma once

// Records on their way to the five archives. A busy feed archives thousands of records a second; opening,
// locking and writing the file for each would cost more than all the rest of the line's work. Records are
// therefore kept in memory and written together, one lock and one write per archive: when the oldest has
// waited half a second (checked as records arrive), when many are waiting, when the owner's timer asks for
// it (so that a record reaches the file within a second on a quiet feed), before a reader of this program
// looks at the archives, and when the appender goes. The bytes on disk are those of records appended one by
// one.

#include "ArchiveFile.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace veluna {

class ArchiveAppender {
public:
    using SteadyTime = std::chrono::steady_clock::time_point;
    using SteadyClock = std::function<SteadyTime()>;

    static constexpr std::chrono::milliseconds kLongestWait{500};
    static constexpr std::size_t kMostWaiting = 256; // records, over the five archives

    explicit ArchiveAppender(
        const std::filesystem::path& dataFolder,
        SteadyClock now = [] { return std::chrono::steady_clock::now(); });
    // Writes what is waiting.
    ~ArchiveAppender();
    ArchiveAppender(const ArchiveAppender&) = delete;
    ArchiveAppender& operator=(const ArchiveAppender&) = delete;

    // Called when a record starts to wait in an empty queue: the owner arranges a flush within a second.
    void setOnWaiting(std::function<void()> onWaiting) { onWaiting_ = std::move(onWaiting); }

    // Queues one record holding text (cut to the archive's capacity); writes the queue when it is due.
    void append(ArchiveKind kind, const std::string& text);
    // Writes every waiting record. A record whose archive cannot be written is lost, as a single append's.
    void flush();
    bool waiting() const { return count_ > 0; }

private:
    struct Pending {
        ArchiveFile file;
        std::string records; // encoded, in order
    };

    std::array<Pending, std::size(kArchiveKinds)> pending_;
    std::size_t count_ = 0;
    SteadyTime oldest_{};
    SteadyClock now_;
    std::function<void()> onWaiting_;
};

} // namespace veluna
