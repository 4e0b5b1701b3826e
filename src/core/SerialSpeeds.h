#pragma once

// The line speeds a serial port can be set to, in the order of their stored index (0 = 1200 baud ...
// 7 = 115200 baud), shared by the TNC port, the radio ports and the lists that offer them.

#include <array>
#include <cstdint>

namespace veluna {

inline constexpr std::array<std::int32_t, 8> kSerialSpeeds = {1200,  2400,  4800,  9600,
                                                              19200, 38400, 57600, 115200};

// The speed stored as index; fallback for an index outside the list.
constexpr std::int32_t serialSpeed(std::int32_t index, std::int32_t fallback) {
    return index >= 0 && index < static_cast<std::int32_t>(kSerialSpeeds.size())
               ? kSerialSpeeds[static_cast<std::size_t>(index)]
               : fallback;
}

} // namespace veluna
