#pragma once

// The device behind a serial port number. The operator sees "COM" + number; the store value
// "SerialDevice<n>" names the device of number n (such as /dev/ttyUSB0), and without it number n is the n-th
// serial port of the system, sorted by port name.

#include "SerialPortChoices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veluna {

class SettingsStore;

class SerialDeviceMap {
public:
    explicit SerialDeviceMap(SettingsStore& store) : store_(store) {}

    // The device path of port number; empty when there is none.
    std::string devicePath(std::int32_t number) const;
    // Every number that stands for a device, in order: the machine's ports (as machinePorts() lists them)
    // and the numbers the store maps.
    std::vector<SerialPortChoice> choices(const std::vector<std::string>& machine) const;

    // The device paths of the machine's serial ports sorted by port name: number n is the n-th of them.
    // Looking at every tty of the system takes a while; it may run on any thread.
    static std::vector<std::string> machinePorts();

    static std::string storeName(std::int32_t number) { return "SerialDevice" + std::to_string(number); }

private:
    SettingsStore& store_;
};

} // namespace veluna
