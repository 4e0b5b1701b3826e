/*
 * Wraps a QSerialPort for the TNC. The constructor forwards each non-empty readyRead batch to the
 * received callback, and open maps the setting indices onto the port. freeSpace lets callers check
 * for room before write.
 */
#include "SerialTnc.h"

#include "SerialOpenFailure.h"
#include "SerialSpeeds.h"
#include "TSettings.h"

namespace veluna {

SerialTnc::SerialTnc(std::function<void(std::string_view)> received) : received_(std::move(received)) {
    QObject::connect(&port_, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = port_.readAll();
        if (!bytes.isEmpty())
            received_(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    });
}

SerialTnc::~SerialTnc() {
    // Cut before the members go: received_ is destroyed before port_, so the closing port must not
    // reach the lambda.
    QObject::disconnect(&port_, nullptr, this, nullptr);
}

std::int32_t SerialTnc::baudRate(std::int32_t index) {
    return serialSpeed(index, 9600);
}

bool SerialTnc::open(const std::string& device, const TSettings& s, std::string* error) {
    // An open port is closed first, so the new settings apply to a fresh open.
    if (port_.isOpen())
        port_.close();
    // An empty device name fails before the port is touched, with its message built the same way
    // as for a failed open.
    if (device.empty()) {
        if (error)
            *error = serialOpenFailure(s.COMPortNr, device, port_);
        return false;
    }
    port_.setPortName(QString::fromStdString(device));
    port_.setBaudRate(baudRate(s.SerialBaudIndex));
    port_.setDataBits(s.SerialDataBitsIndex == 0 ? QSerialPort::Data7 : QSerialPort::Data8);
    port_.setParity(s.SerialParityIndex == 1   ? QSerialPort::OddParity
                    : s.SerialParityIndex == 2 ? QSerialPort::EvenParity
                                               : QSerialPort::NoParity);
    port_.setStopBits(s.SerialStopBitsIndex == 1 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    // Index 4 becomes 3 (XON/XOFF); index 2 gets no handshake and raises DTR after opening.
    const int flow = s.SerialFlowIndex == 4 ? 3 : s.SerialFlowIndex;
    port_.setFlowControl(flow == 1   ? QSerialPort::HardwareControl
                         : flow == 3 ? QSerialPort::SoftwareControl
                                     : QSerialPort::NoFlowControl);
    // In QSerialPort a read buffer size of 0 means no limit, so bytes pile up until readyRead
    // reads them.
    port_.setReadBufferSize(0);
    if (!port_.open(QIODevice::ReadWrite)) {
        if (error)
            *error = serialOpenFailure(s.COMPortNr, device, port_);
        return false;
    }
    // DTR is set only after a successful open.
    if (flow == 2)
        port_.setDataTerminalReady(true);
    return true;
}

void SerialTnc::close() {
    if (!port_.isOpen())
        return;
    // Up to ten waits of 100 ms for queued bytes; the port then closes even if bytes remain.
    for (int i = 0; i < 10 && port_.bytesToWrite() > 0; ++i)
        port_.waitForBytesWritten(100);
    port_.close();
}

std::size_t SerialTnc::freeSpace() const {
    const auto queued = static_cast<std::size_t>(port_.bytesToWrite());
    // More queued bytes than 4096 gives 0 rather than wrapping; 1000 queued leaves 3096.
    return queued >= kTransmitBuffer ? 0 : kTransmitBuffer - queued;
}

void SerialTnc::write(std::string_view bytes) {
    port_.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace veluna
