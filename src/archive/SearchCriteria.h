#pragma once

// What the archive search looks for: its scope (one of four archives) and the criteria of the search
// dialog, each a check box with an input. Inputs are kept in upper case and cut to their lengths, as the
// dialog's fields take them.

#include "AmateurBands.h"
#include "ArchiveFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class LanguageText;

enum class SearchScope { Dx = 1, Ann = 2, Chat = 3, Talk = 4 };

ArchiveKind searchArchive(SearchScope scope);

struct SearchCriterion {
    bool ticked = false;
    std::string input;
};

// A band of the search: kHz, bounds included.
using SearchBand = FrequencyRange;

// The band row holding the band typed in MHz ("14", "0.136", "5" ...); empty for an invalid band.
std::optional<SearchBand> searchBand(std::string_view mhz);

class SearchCriteria {
public:
    static constexpr std::size_t kCallLength = 15;
    static constexpr std::size_t kBandLength = 5;
    static constexpr std::size_t kGroupLength = 10;
    static constexpr std::size_t kRemarkLength = 30;
    static constexpr std::size_t kLoggerLength = 15;

    explicit SearchCriteria(SearchScope scope) : scope_(scope) {}

    SearchScope scope() const { return scope_; }

    void setCall(bool ticked, std::string_view input) { set(call_, ticked, input, kCallLength); }
    void setBand(bool ticked, std::string_view input) { set(band_, ticked, input, kBandLength); }
    void setGroup(bool ticked, std::string_view input) { set(group_, ticked, input, kGroupLength); }
    void setRemark(bool ticked, std::string_view input) { set(remark_, ticked, input, kRemarkLength); }
    void setLogger(bool ticked, std::string_view input) { set(logger_, ticked, input, kLoggerLength); }

    // The input of a criterion that takes part in the search: ticked, not empty and offered in the scope
    // (callsign and band for DX spots only, the group for chat only).
    std::optional<std::string> call() const;
    std::optional<std::string> band() const;
    std::optional<std::string> group() const;
    std::optional<std::string> remark() const;
    std::optional<std::string> logger() const;
    bool any() const;

    // The criteria line of the report: "caption:input" items separated by ", ".
    std::string reportText(const LanguageText& texts) const;

private:
    static void set(SearchCriterion& c, bool ticked, std::string_view input, std::size_t length);
    static std::optional<std::string> active(const SearchCriterion& c, bool offered);

    SearchScope scope_;
    SearchCriterion call_, band_, group_, remark_, logger_;
};

} // namespace veluna
