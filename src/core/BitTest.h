#pragma once

#include <cstdint>

namespace veluna {

// True when bit n of an integer option is set; a set bit means wanted or on, whatever the option's name says.
constexpr bool BitTest(std::int64_t value, int n) {
    return (value & (std::int64_t{1} << n)) != 0;
}

} // namespace veluna
