#pragma once

// The IOTA check of a DX spot's comment: finds an island reference in the comment and raises the spot's
// grade when the operator still needs it.
//
// Inputs (IotaCheckInput):
//   comment  the spot's comment (only its first 31 bytes are read, in upper case)
//   call     the spotted callsign, for the plausibility rules (an I call is not on another continent than
//            EU or AF, an EA..EH call not outside EU, an R or U call not in SA)
//   grade    the spot's paper grade before the check; the pipeline calls the check only when the IOTA
//            option is on, the comment is not empty and the grade is below 4 (see wanted())
//   spot     the values that make the alarm window's last-spot context: info text, entity prefix, matched
//            prefix and band code
// Uses: the IOTA database (status letters) and the last-reference indices, which it updates.
// Outputs (IotaCheckOutput):
//   IotaRef  empty, "NEW", the code and "NEW" ("OCNEW"), or the code and the number without leading zeros
//            ("OC112"); at most 5 bytes
//   Grade    11 for a reference not worked and for a new-reference mention, 10 for a worked but unconfirmed
//            reference on a spot of grade 1, else the input grade
//   index    the record of the reference found, 0 for none
//   alarmContext  set when the found reference raised the grade to 10 or 11: the spot becomes the last
//            spot of the alarm window, so that the DXCC, country and IOTA windows opened from the alarm
//            window start from it

#include "IotaLastReferences.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class IotaDatabase;
struct TSettings;

// Grades of a spot raised by its IOTA reference.
constexpr int kGradeIotaWorked = 10;
constexpr int kGradeIotaMissing = 11;

struct IotaSpotContext {
    std::string infoText;
    std::string prefix;
    std::string matchedPrefix;
    int band = 0;
    std::string call; // the spotted callsign, as decoded
};

struct IotaCheckInput {
    std::string_view comment;
    std::string_view call;
    int grade = 1;
    IotaSpotContext spot;
};

struct IotaCheckOutput {
    std::string IotaRef;
    int Grade = 1;
    int index = 0;
    std::optional<IotaSpotContext> alarmContext;
};

class IotaCommentCheck {
public:
    static constexpr std::size_t kCommentBytes = 31;

    IotaCommentCheck(const IotaDatabase& database, IotaLastReferences& last)
        : database_(database), last_(last) {}

    // Whether the pipeline runs the check for a spot: the IOTA option on, a comment, a grade below 4.
    static bool wanted(const TSettings& settings, std::string_view comment, int grade);

    IotaCheckOutput CheckIotaComment(const IotaCheckInput& input);

    // The working text of a comment: upper case, 31 bytes at most, without "NOT NEW IOTA", "NO NEW IOTA",
    // every "NOT" with the three bytes after it, "SSA-" and "NAC".
    static std::string workingText(std::string_view comment);

private:
    const IotaDatabase& database_;
    IotaLastReferences& last_;
};

} // namespace veluna
