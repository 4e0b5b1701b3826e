#pragma once

// What the rules of the log import ask about one QSO: its normalised callsign (C[i] counted from 1), its date
// and its comment. A QSO without a valid date satisfies no condition on the date, so every rule that needs
// one is skipped and the callsign is resolved as a QSO of today's prefixes would be.

#include "QsoDate.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class QsoFacts {
public:
    QsoFacts(std::string callsign, std::optional<QsoDate> date, std::string_view comment)
        : call_(std::move(callsign)), date_(date), comment_(comment) {}

    const std::string& call() const { return call_; }
    std::size_t length() const { return call_.size(); }
    // C[i], 1-based; '\0' outside the callsign.
    char c(std::size_t i) const { return i >= 1 && i <= call_.size() ? call_[i - 1] : '\0'; }
    bool cIsOneOf(std::size_t i, std::string_view set) const;
    bool beginsWith(std::string_view text) const { return call_.starts_with(text); }
    bool endsWith(std::string_view text) const { return call_.ends_with(text); }
    bool contains(std::string_view text) const { return call_.find(text) != std::string::npos; }
    bool equals(std::string_view text) const { return call_ == text; }

    // in: the whole callsign stands in a list of QsoCallLists, on a row without dates or on one whose dates
    // hold the QSO's (a one-time operation). inOnDate: in an entry of a dated list whose ranges hold the
    // date.
    bool in(std::string_view list) const;
    bool inOnDate(std::string_view list) const;

    bool hasDate() const { return date_.has_value(); }
    // On or after, on or before (yyyymmdd), before 1 January of a year; false without a date.
    bool from(int ymd) const { return date_ && date_->ymd >= ymd; }
    bool until(int ymd) const { return date_ && date_->ymd <= ymd; }
    bool between(int fromYmd, int untilYmd) const { return from(fromYmd) && until(untilYmd); }
    bool before(int year) const { return date_ && date_->year() < year; }

    bool mentions(std::string_view word) const { return comment_.find(word) != std::string_view::npos; }
    // A question mark makes the island words of the comment doubtful.
    bool doubtful() const { return mentions("?"); }

private:
    std::string call_;
    std::optional<QsoDate> date_;
    std::string_view comment_;
};

} // namespace veluna
