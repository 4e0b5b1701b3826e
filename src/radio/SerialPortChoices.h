#pragma once

// The serial ports the options offer: the operator sees "COM" + number, and beside it the device that
// number stands for on this machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

struct SerialPortChoice {
    std::int32_t number = 0;
    std::string device; // such as /dev/ttyUSB0

    // "COM3 (/dev/ttyUSB0)"
    std::string item() const;
};

// The port number of a list item: the digits after its first three characters; 0 when there are none.
std::int32_t portNumberOfItem(std::string_view item);

} // namespace veluna
