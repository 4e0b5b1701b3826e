#pragma once

// The serial port of a TNC on connection 1 (setting Interface 0), on QSerialPort. The line settings come
// from the settings' indices:
//   speed      0..7 = 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200 baud
//   data bits  0 = 7, 1 = 8;  parity 0 none, 1 odd, 2 even;  stop bits 0 = 1, 1 = 2
//   flow       0 none; 1 RTS/CTS; 2 DTR/DSR; 3 XON/XOFF (4, an older choice, is used as 3)
// QSerialPort has no DTR/DSR handshake: flow index 2 opens the port without handshake and holds DTR on,
// which is what a TNC waiting for DTR needs; DSR is not watched.
// The transmit buffer is taken to hold 4096 bytes: a line is written only when it fits, as the TNC's own
// buffer would take it.

#include "LinkTransports.h"

#include <QSerialPort>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace veluna {

struct TSettings;

class SerialTnc : public QObject, public SerialTransport {
public:
    static constexpr std::size_t kTransmitBuffer = 4096;

    explicit SerialTnc(std::function<void(std::string_view bytes)> received);
    ~SerialTnc() override;

    // Opens device with the TNC's line settings; false (and why in error) when it cannot be used.
    bool open(const std::string& device, const TSettings& settings, std::string* error = nullptr);
    // Writes what is still queued (at most about a second), then closes.
    void close();

    bool isOpen() const override { return port_.isOpen(); }
    std::size_t freeSpace() const override;
    void write(std::string_view bytes) override;

    static std::int32_t baudRate(std::int32_t index);

private:
    QSerialPort port_;
    std::function<void(std::string_view)> received_;
};

} // namespace veluna
