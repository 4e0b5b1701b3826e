#pragma once

// Alarms already given, so that the same alarm is not repeated within the operator's interval.

#include <cstdint>
#include <string>
#include <vector>

namespace veluna {

class RepeatHistory {
public:
    static constexpr std::size_t kCapacity = 100;

    struct Record {
        std::int32_t grade;
        std::string call;
        std::string detail; // the reason, or the IOTA reference
        double time;        // local date-time
    };

    // True when the same grade, call and detail were recorded less than minutes ago.
    bool isRepeat(std::int32_t grade, const std::string& call, const std::string& detail, double now,
                  int minutes) const;
    // Adds a record; a full history first drops its ten oldest.
    void record(std::int32_t grade, const std::string& call, const std::string& detail, double now);
    std::size_t size() const { return records_.size(); }

private:
    std::vector<Record> records_; // oldest first
};

} // namespace veluna
