#pragma once

// The write-only serial port of one transceiver: 8 data bits, no parity, no flow control; speed, stop bits
// and the DTR and RTS levels from the radio's settings.

#include "TSettings.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <cstdint>
#include <string>

namespace veluna {

class RadioPort {
public:
    RadioPort() = default;
    ~RadioPort() { close(); }
    RadioPort(const RadioPort&) = delete;
    RadioPort& operator=(const RadioPort&) = delete;

    // Opens device with the radio's line settings; false (and why, naming the device, in error) when it
    // cannot be used.
    bool open(const std::string& device, const TCatRadio& radio, std::string* error = nullptr);
    bool isOpen() const { return port_.isOpen(); }
    // The type of the radio the port was opened for, and its device.
    std::int32_t openedType() const { return openedType_; }
    const std::string& device() const { return device_; }

    // Writes the whole command and waits until the device has taken it; false when the port is closed or
    // the device has not taken every byte by the deadline. What it did not take is dropped then, so that an
    // old command does not reach the radio later.
    bool write(const std::string& bytes, QDeadlineTimer deadline);
    // Sends what is still queued, then closes.
    void close();

    // 1200 .. 115200 baud for the indices 0 .. 7 (4800 for other values).
    static std::int32_t baudRate(std::int32_t index);

private:
    QSerialPort port_;
    std::int32_t openedType_ = 0;
    std::string device_;
};

} // namespace veluna
