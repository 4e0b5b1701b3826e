/*
 * A fixed array of ten slots filled from the front, with count_ filled slots. Enqueue writes after
 * the last filled slot. When all ten are full, it clears them and starts again with the new alarm
 * alone. Dequeue copies out slot 0 and shifts the others down by one. Every member holds the mutex
 * for its whole body.
 */
#include "AnnouncementQueue.h"

namespace veluna {

// Copies only the fields the grade carries and leaves the rest default. For example, a grade that
// carries a call but no reason keeps Callsign and drops Reason, Prefix and FreqText.
TAnnouncement fieldsForGrade(const TAnnouncement& a) {
    TAnnouncement r;
    r.Grade = a.Grade;
    if (gradeCarriesCall(a.Grade))
        r.Callsign = a.Callsign;
    if (gradeCarriesIota(a.Grade))
        r.IotaRef = a.IotaRef;
    if (gradeCarriesReason(a.Grade)) {
        r.Reason = a.Reason;
        r.Prefix = a.Prefix;
        r.FreqText = a.FreqText;
    }
    return r;
}

void AnnouncementQueue::enqueue(const TAnnouncement& announcement) {
    std::lock_guard lock(mutex_);
    if (count_ < kSlots) {
        ++count_;
    } else {
        // Overflow drops all ten pending alarms, not only the oldest, and the newcomer lands in
        // slot 1.
        slots_.fill(TAnnouncement{});
        count_ = 1;
    }
    slots_[static_cast<std::size_t>(count_ - 1)] = fieldsForGrade(announcement);
}

std::optional<TAnnouncement> AnnouncementQueue::dequeue() {
    std::lock_guard lock(mutex_);
    if (count_ == 0)
        return std::nullopt;
    TAnnouncement first = fieldsForGrade(slots_[0]);
    for (int i = 1; i < count_; ++i)
        slots_[static_cast<std::size_t>(i - 1)] = slots_[static_cast<std::size_t>(i)];
    // The vacated last slot is reset so that slot() shows it empty.
    slots_[static_cast<std::size_t>(count_ - 1)] = TAnnouncement{};
    --count_;
    return first;
}

int AnnouncementQueue::count() const {
    std::lock_guard lock(mutex_);
    return count_;
}

TAnnouncement AnnouncementQueue::slot(int n) const {
    std::lock_guard lock(mutex_);
    if (n < 1 || n > kSlots)
        return {};
    return slots_[static_cast<std::size_t>(n - 1)];
}

} // namespace veluna
