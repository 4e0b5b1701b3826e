#include "QsoFacts.h"

#include "SpecialCallTable.h"

namespace veluna {

bool QsoFacts::cIsOneOf(std::size_t i, std::string_view set) const {
    const char ch = c(i);
    return ch != '\0' && set.find(ch) != std::string_view::npos;
}

bool QsoFacts::in(std::string_view list) const {
    return SpecialCallTable::contains(list, call_);
}

bool QsoFacts::inOnDate(std::string_view list) const {
    return date_ && SpecialCallTable::containsOn(list, call_, *date_);
}

} // namespace veluna
