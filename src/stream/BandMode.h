#pragma once

// Band, mode and the spot filters of a DX spot: the frequency and comment give band and mode; the
// operator's settings decide whether band, mode, spotter's zone and self spots are wanted; a spotted "call"
// that is plainly no callsign is refused.

#include "TSettings.h"

#include <functional>
#include <string>

namespace veluna {

struct BandModeInput {
    std::string message; // the completed spot line; its columns 15-25 hold the frequency
    std::string call;    // 12 bytes, blank-filled
    std::string spotter;
    std::string comment;
};

struct BandModeResult {
    double frequencyKhz = 0;
    int band = 0;
    char mode = ' ';
    bool bandOk = false;
    bool modeOk = false;
    bool zoneOk = true;
    bool notSelf = true;
};

// The CQ zone of a spotter's callsign, 0 when it cannot be resolved.
using SpotterZoneLookup = std::function<int(const std::string& spotter)>;

// The band code of a frequency in kHz: whole MHz, with the satellite sub-bands coded 145.
int bandCode(double frequencyKhz);

// True when the upper-cased comment names a digital mode.
bool isDigitalComment(const std::string& comment);

// True when the 12-byte call is plainly not a callsign.
bool isImplausibleCall(const std::string& call);

BandModeResult determineBandAndMode(const BandModeInput& spot, const TSettings& settings,
                                    const SpotterZoneLookup& spotterZone);

} // namespace veluna
