#pragma once

// Why a serial port could not be opened, in words an operator can act on: the device does not exist, the
// user may not use it, or another program holds it.

#include <QSerialPort>
#include <cstdint>
#include <string>

namespace veluna {

// The reason a device could not be opened as port (after its open() failed), naming the device; number is
// the port number the operator chose, for a device that is not there at all.
std::string serialOpenFailure(std::int32_t number, const std::string& device, const QSerialPort& port);

// The message of a port that cannot be opened: "COM " + number + ": " + the language's text + " ", then the
// reason in brackets.
std::string portOpenErrorText(std::int32_t number, const std::string& cannotOpenText,
                              const std::string& reason);

} // namespace veluna
