#pragma once

// The computer-control commands of the transceiver families, byte for byte. Nothing is ever read back.

#include "CatFrequency.h"
#include "CatMode.h"

#include <cstdint>
#include <string>

namespace veluna {

// The transceiver types of the CAT options, numbered as stored (CATTxvr).
enum class TransceiverType : std::int32_t {
    None = 0,
    Kenwood = 1,
    YaesuFt847 = 2,
    YaesuFt990 = 3, // FT-900/920/990/1000
    Icom = 4,
    TenTec = 5,
    YaesuFt817 = 6, // FT-817/857/897
    Rigctld = 7,    // Hamlib's rigctld on the network, commands as text lines
};

// The type of a stored CATTxvr value; None for values outside 0..7.
TransceiverType transceiverType(std::int32_t stored);

// The CI-V addresses tuning sends to: 0x00 to 0x7F, the range the settings hold. An address above it (many
// current radios sit there, such as 0x94) is refused and reported rather than cut to seven bits, which
// would send the commands to another radio on the bus.
constexpr std::int32_t kHighestCivAddress = 0x7F;
inline bool validCivAddress(std::int32_t address) {
    return address >= 0 && address <= kHighestCivAddress;
}
// An address as the operator reads it: "0x5C".
std::string civAddressText(std::int32_t address);
// "the CI-V address 0xE5 is outside the addresses VELUNA sends to (0x00 to 0x7F)"
std::string invalidCivAddressText(std::int32_t address);

// The mode command; empty for CatMode::None or a radio without one. civ is the Icom CI-V address; an Icom
// command for an address that is not valid is empty too.
std::string CatModeCommand(TransceiverType type, CatMode mode, std::int32_t civ);
// The frequency command; empty for a radio without one.
std::string CatFrequencyCommand(TransceiverType type, const CatFrequency& frequency, std::int32_t civ);

// The FT-847 takes commands only between these two.
std::string CatOnCommand();
std::string CatOffCommand();
inline bool usesCatOnOff(TransceiverType type) {
    return type == TransceiverType::YaesuFt847;
}
// Every type but None and rigctld's talks over a serial port of its own.
inline bool usesSerialPort(TransceiverType type) {
    return type != TransceiverType::None && type != TransceiverType::Rigctld;
}

} // namespace veluna
