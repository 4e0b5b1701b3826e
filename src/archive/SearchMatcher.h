#pragma once

// The test of one archive record against the active criteria of a search. Callsigns, groups and loggers
// are compared without regard to case, as the inputs are upper case.

#include "SearchCriteria.h"
#include "StarPattern.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class SearchMatcher {
public:
    // criteria must hold a valid band when the band criterion is active (see searchBand).
    explicit SearchMatcher(const SearchCriteria& criteria);

    // text is a record's text (its length byte applied).
    bool matches(std::string_view text) const;

private:
    bool remarkMatches(std::string_view text) const;
    bool loggerMatches(std::string_view text) const;

    SearchScope scope_;
    std::optional<StarPattern> call_;
    std::optional<SearchBand> band_;
    std::optional<StarPattern> group_;
    std::optional<std::string> remark_;
    // DX loggers: the text to find at position 70 or later; other archives: a pattern of columns 17-25.
    std::optional<std::string> dxLogger_;
    std::optional<StarPattern> logger_;
};

} // namespace veluna
