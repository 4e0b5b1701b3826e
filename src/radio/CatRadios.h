#pragma once

// The two transceivers, each on a serial port of its own or served by Hamlib's rigctld on the network: the
// serial ports are opened at start-up and again after the options are confirmed; a right click on a spot's
// frequency tunes the radio whose range holds it. A command the port has not taken within a second, or that
// rigctld has not answered with RPRT 0 within a second, counts as not sent: the operator is told, and the
// caller (the window, --tune) waits no longer than that.

#include "CatTuning.h"
#include "RadioPort.h"

#include <array>
#include <string>
#include <string_view>

namespace veluna {

class LanguageText;
class SerialDeviceMap;
class UserNotifier;

enum class CatTuneStatus {
    Sent,
    NoFrequency,
    OutOfRange,
    NoTransceiver,
    InvalidCivAddress,
    PortClosed,
    WriteFailed,
    RigctldFailed,
};

struct CatTuneResult {
    CatTuneStatus status = CatTuneStatus::NoFrequency;
    int radio = -1; // 0 or 1 once a radio was chosen
    std::vector<std::string> commands;
    // More about a failure: the device that did not take the commands, what is wrong with a CI-V address,
    // what went wrong with rigctld.
    std::string detail;
};

// What a tuning that sent nothing, or not everything, tells the operator; empty for one that was sent.
std::string catTuneFailureText(const CatTuneResult& result);
// True when the line was for a radio and that radio was not tuned (its port, its address, rigctld), as
// against a line that is for no radio at all: the spot windows say the first in the status bar.
bool radioMissedTuning(CatTuneStatus status);

class CatRadios {
public:
    CatRadios(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
              const SerialDeviceMap& devices);
    // Closes the ports as closePorts() does.
    ~CatRadios();
    CatRadios(const CatRadios&) = delete;
    CatRadios& operator=(const CatRadios&) = delete;

    // Opens the port of each radio that has a type; a port that cannot be opened is reported and leaves
    // its radio without effect until the next set-up. Returns false when a port failed. An Icom whose stored
    // CI-V address outside 0x00..0x7F is reported too: it is tuned only once the address is corrected.
    bool setUpPorts();
    // After the options were confirmed: closes the open ports and opens them again with the settings as
    // they are now.
    bool reconfigure();
    // Closes both ports; an FT-847 is first told to leave CAT mode.
    void closePorts();

    bool isOpen(int radio) const { return ports_[radio == 0 ? 0 : 1].isOpen(); }

    // The right-click handler of the spot windows: the mode and frequency of the spot line to the radio
    // whose range holds it.
    CatTuneResult TuneFromSpot(std::string_view line);

private:
    const TSettings& settings_;
    const LanguageText& texts_;
    UserNotifier& notifier_;
    const SerialDeviceMap& devices_;
    std::array<RadioPort, 2> ports_;
};

} // namespace veluna
