#pragma once

// The transports as the connection logic sees them. The Qt adapters (TelnetSocket, SerialTnc) implement
// them; the adapters report their events back to the logic (TelnetLinks::onConnected and so on).

#include <cstddef>
#include <string>
#include <string_view>

namespace veluna {

// One TCP connection to a node's telnet port.
class TcpTransport {
public:
    virtual ~TcpTransport() = default;
    // Starts an asynchronous connect. False when it fails at once (an unusable host or port); a connect
    // that fails later is reported as a failed connect.
    virtual bool open(const std::string& host, const std::string& port) = 0;
    virtual void close() = 0;
    // Neither connected nor on the way to it.
    virtual bool idle() const = 0;
    // Room left in the transmit buffer, bytes.
    virtual std::size_t freeSpace() const = 0;
    // Queues the whole text.
    virtual void write(std::string_view bytes) = 0;
};

// The serial port of the TNC on connection 1.
class SerialTransport {
public:
    virtual ~SerialTransport() = default;
    virtual bool isOpen() const = 0;
    virtual std::size_t freeSpace() const = 0;
    virtual void write(std::string_view bytes) = 0;
};

} // namespace veluna
