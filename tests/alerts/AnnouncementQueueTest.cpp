/*
 * Checks AnnouncementQueue in three ways: which fields an entry keeps for each grade, what happens
 * when an eleventh entry arrives on a full queue, and whether order holds between a producing
 * thread and a consuming one.
 */
#include "AnnouncementQueue.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace veluna;

namespace {
// Only the grade and callsign vary; the other four fields are fixed so that each test can see
// which of them survive.
TAnnouncement spot(int grade, const std::string& call) {
    return TAnnouncement{grade, call, "OC-112", "14", "VK9", "14025.0"};
}
} // namespace

// Grade 3 drops only the second field, grade 11 keeps only the second, grade 5 keeps only the
// callsign, and grade 99 keeps none.
TEST(AnnouncementQueue, KeepsOnlyTheFieldsOfTheGrade) {
    AnnouncementQueue q;
    q.enqueue(spot(3, "VK9XX       "));
    q.enqueue(spot(11, "VK9XX       "));
    q.enqueue(spot(5, "3Y0J        "));
    q.enqueue(spot(99, "ME          "));
    EXPECT_EQ(q.dequeue().value(), (TAnnouncement{3, "VK9XX       ", "", "14", "VK9", "14025.0"}));
    EXPECT_EQ(q.dequeue().value(), (TAnnouncement{11, "", "OC-112", "", "", ""}));
    EXPECT_EQ(q.dequeue().value(), (TAnnouncement{5, "3Y0J        ", "", "", "", ""}));
    EXPECT_EQ(q.dequeue().value(), (TAnnouncement{99, "", "", "", "", ""}));
    EXPECT_FALSE(q.dequeue().has_value());
}

// Ten entries fit, but the eleventh clears the queue and is stored alone. A grade of 0 in slot 2
// shows the earlier entries were wiped.
TEST(AnnouncementQueue, TheEleventhEmptiesTheQueueAndStaysAlone) {
    AnnouncementQueue q;
    for (int i = 0; i < 10; ++i)
        q.enqueue(spot(4, "CALL" + std::to_string(i)));
    EXPECT_EQ(q.count(), 10);
    q.enqueue(spot(2, "ELEVENTH"));
    EXPECT_EQ(q.count(), 1);
    EXPECT_EQ(q.slot(2).Grade, 0);
    EXPECT_EQ(q.dequeue()->Callsign, "ELEVENTH");
    EXPECT_EQ(q.count(), 0);
}

TEST(AnnouncementQueue, TwoThreadsKeepTheOrder) {
    AnnouncementQueue q;
    constexpr int kAlarms = 20000;
    std::vector<int> seen;
    std::thread consumer([&] {
        int last = -1;
        // The consumer stops only when it sees the final number, so the test would hang if the
        // last alarm could be dropped.
        while (last != kAlarms - 1) {
            if (auto a = q.dequeue()) {
                // The callsign carries the sequence number, which is used to check order.
                last = std::stoi(a->Callsign);
                seen.push_back(last);
            } else {
                std::this_thread::yield();
            }
        }
    });
    for (int i = 0; i < kAlarms; ++i)
        q.enqueue(spot(4, std::to_string(i)));
    consumer.join();
    // Overflow may drop alarms, but what arrives is in order and the last one always arrives.
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_LT(seen[i - 1], seen[i]);
    EXPECT_EQ(seen.back(), kAlarms - 1);
}
