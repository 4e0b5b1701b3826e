/*
 * Answers QsoFacts' character-set and list questions, the list questions through QsoCallLists
 * lookups on the stored callsign.
 */
#include "QsoFacts.h"

#include "QsoCallLists.h"

namespace veluna {

bool QsoFacts::cIsOneOf(std::size_t i, std::string_view set) const {
    const char ch = c(i);
    // c() gives '\0' past the end of the callsign, so such a position never matches, whatever the
    // set.
    return ch != '\0' && set.find(ch) != std::string_view::npos;
}

bool QsoFacts::in(std::string_view list) const {
    return QsoCallLists::contains(list, call_) || inOnDate(list);
}

bool QsoFacts::inOnDate(std::string_view list) const {
    // Without a date this is false, so in() falls back to rows without dates.
    return date_ && QsoCallLists::containsOn(list, call_, *date_);
}

} // namespace veluna
