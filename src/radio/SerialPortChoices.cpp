/*
 * Builds and parses the list items of serial port choices.
 */
#include "SerialPortChoices.h"

#include "PortUseCheck.h"

namespace veluna {

std::string SerialPortChoice::item() const {
    return comPortName(number) + " (" + device + ")";
}

std::int32_t portNumberOfItem(std::string_view item) {
    std::int32_t number = 0;
    // "COM12 (/dev/ttyS1)" gives 12; digits stop counting at 100000 so the int cannot overflow.
    for (std::size_t i = 3; i < item.size() && item[i] >= '0' && item[i] <= '9' && number < 100000; ++i)
        number = number * 10 + (item[i] - '0');
    return number;
}

} // namespace veluna
