/*
 * Detects two devices sharing a COM port number: each radio of a serial type against the other and
 * against the TNC, which counts only when Interface is 0; rigctld radios and radios without a type
 * never conflict. presetCatPort fills in baud and stop-bit indices when a type is chosen.
 */
#include "PortUseCheck.h"

#include "CatCommands.h"

namespace veluna {

namespace {

std::string usedTwice(std::int32_t port) {
    return comPortName(port) + " is already used for another device!";
}

// A rigctld radio is reached over the network: its port number is not in use.
bool hasSerialPort(const TCatRadio& radio) {
    return usesSerialPort(transceiverType(radio.CATTxvr));
}

bool tncUses(const TSettings& s, std::int32_t port) {
    return s.Interface == 0 && comPortName(s.COMPortNr) == comPortName(port);
}

} // namespace

std::string comPortName(std::int32_t number) {
    return "COM" + std::to_string(number);
}

std::optional<std::string> radioPortConflict(const TSettings& s, int radio) {
    // Any radio value other than 0 is treated as radio 2.
    const TCatRadio& self = s.Cat[radio == 0 ? 0 : 1];
    const TCatRadio& other = s.Cat[radio == 0 ? 1 : 0];
    if (!hasSerialPort(self))
        return std::nullopt;
    const bool otherUses = hasSerialPort(other) && comPortName(other.CATport) == comPortName(self.CATport);
    if (otherUses || tncUses(s, self.CATport))
        return usedTwice(self.CATport);
    return std::nullopt;
}

std::optional<std::string> tncPortConflict(const TSettings& s) {
    for (const TCatRadio& radio : s.Cat)
        if (hasSerialPort(radio) && tncUses(s, radio.CATport))
            return usedTwice(s.COMPortNr);
    return std::nullopt;
}

void presetCatPort(TCatRadio& radio, std::int32_t type) {
    switch (transceiverType(type)) {
    case TransceiverType::Kenwood:
    case TransceiverType::YaesuFt847:
    case TransceiverType::YaesuFt990:
        radio.CATBaudIndex = 2; // 4800
        // Stop-bit index 1 makes RadioPort open the port with two stop bits, 0 with one.
        radio.CATStopBitsIndex = 1;
        break;
    case TransceiverType::Icom:
        radio.CATBaudIndex = 4; // 19200
        radio.CATStopBitsIndex = 0;
        break;
    case TransceiverType::TenTec:
        radio.CATBaudIndex = 6; // 57600
        radio.CATStopBitsIndex = 0;
        break;
    case TransceiverType::None:
    case TransceiverType::YaesuFt817:
    case TransceiverType::Rigctld:
        break;
    }
}

} // namespace veluna
