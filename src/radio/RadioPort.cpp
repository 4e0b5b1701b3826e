#include "RadioPort.h"

#include "SerialOpenFailure.h"
#include "SerialSpeeds.h"

namespace veluna {

namespace {
// How long closing waits for queued bytes to leave.
constexpr int kDrainMs = 2000;
} // namespace

std::int32_t RadioPort::baudRate(std::int32_t index) {
    return serialSpeed(index, 4800);
}

bool RadioPort::open(const std::string& device, const TCatRadio& radio, std::string* error) {
    close();
    port_.setPortName(QString::fromStdString(device));
    if (device.empty() || !port_.open(QIODevice::WriteOnly)) {
        if (error)
            *error = serialOpenFailure(radio.CATport, device, port_);
        return false;
    }
    const bool configured =
        port_.setBaudRate(baudRate(radio.CATBaudIndex)) && port_.setDataBits(QSerialPort::Data8) &&
        port_.setParity(QSerialPort::NoParity) &&
        port_.setStopBits(radio.CATStopBitsIndex == 1 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        if (error)
            *error = port_.errorString().toStdString();
        port_.close();
        return false;
    }
    // Devices without modem lines (a pseudo-terminal, some adapters) refuse the levels; the radio is still
    // reachable over the data lines, so that is not a reason to give up the port.
    port_.setDataTerminalReady(radio.CATDtrHigh);
    port_.setRequestToSend(radio.CATRtsHigh);
    port_.clearError();
    openedType_ = radio.CATTxvr;
    device_ = device;
    return true;
}

bool RadioPort::write(const std::string& bytes, QDeadlineTimer deadline) {
    if (!port_.isOpen())
        return false;
    bool taken =
        port_.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    while (taken && port_.bytesToWrite() > 0)
        taken =
            !deadline.hasExpired() && port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
    if (!taken)
        port_.clear(QSerialPort::Output);
    return taken;
}

void RadioPort::close() {
    if (!port_.isOpen())
        return;
    while (port_.bytesToWrite() > 0 && port_.waitForBytesWritten(kDrainMs)) {
    }
    port_.close();
    openedType_ = 0;
    device_.clear();
}

} // namespace veluna
