#pragma once

// The options' warning about a serial port that two devices would use: the two radios and the TNC of
// connection 1 each need a port of their own.

#include "TSettings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace veluna {

// "COM" + number, the name the operator sees for a port.
std::string comPortName(std::int32_t number);

// After a type or port was chosen for radio (0 or 1): the warning text when that radio, on a serial port,
// uses the port of the other radio on a serial port, or of connection 1's serial TNC.
std::optional<std::string> radioPortConflict(const TSettings& settings, int radio);
// After the TNC port or the serial interface was chosen: the warning when a radio on a serial port uses it.
std::optional<std::string> tncPortConflict(const TSettings& settings);

// Choosing a type presets its usual serial parameters (the FT-817 family keeps what is set).
void presetCatPort(TCatRadio& radio, std::int32_t type);

} // namespace veluna
