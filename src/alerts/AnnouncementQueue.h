#pragma once

// The hand-over of alarms from the spot pipeline to the announcement thread: ten slots, the oldest first.
// When all ten are filled, the next alarm empties the queue and becomes its only entry. Both sides take the
// queue's lock, so either thread may call any member.

#include "TAnnouncement.h"

#include <array>
#include <mutex>
#include <optional>

namespace veluna {

class AnnouncementQueue {
public:
    static constexpr int kSlots = 10;

    // Adds an alarm, keeping only the fields its grade uses.
    void enqueue(const TAnnouncement& announcement);
    // Takes the oldest alarm out, if there is one.
    std::optional<TAnnouncement> dequeue();

    int count() const;
    // Slot n (1..10) as it stands; for display and tests.
    TAnnouncement slot(int n) const;

private:
    mutable std::mutex mutex_;
    std::array<TAnnouncement, kSlots> slots_{};
    int count_ = 0;
};

} // namespace veluna
