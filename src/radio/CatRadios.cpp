/*
 * Ties the settings of the two radios to two RadioPort objects and to rigctld: setUpPorts opens a
 * port for each radio of a serial type, closePorts sends an FT-847 its CAT-off command and closes
 * them, and reconfigure does the one and then the other. TuneFromSpot asks planCatTuning for the
 * radio and its commands, then sends them to rigctld or writes them to that radio's port under one
 * shared deadline. Its status and detail feed catTuneFailureText and radioMissedTuning.
 */
#include "CatRadios.h"

#include "CatCommands.h"
#include "LanguageText.h"
#include "RigctldClient.h"
#include "SerialDeviceMap.h"
#include "SerialOpenFailure.h"
#include "UserNotifier.h"

namespace veluna {

namespace {
constexpr int kPortCannotBeOpened = 333;
// How long a tuning, or the CAT-off command at closing, may wait for the port to take its bytes.
constexpr int kWriteWaitMs = 1000;
} // namespace

CatRadios::CatRadios(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
                     const SerialDeviceMap& devices)
    : settings_(settings), texts_(texts), notifier_(notifier), devices_(devices) {}

CatRadios::~CatRadios() {
    closePorts();
}

bool CatRadios::setUpPorts() {
    bool allOpen = true;
    for (std::size_t r = 0; r < ports_.size(); ++r) {
        const TCatRadio& radio = settings_.Cat[r];
        const TransceiverType type = transceiverType(radio.CATTxvr);
        if (!usesSerialPort(type))
            continue;
        // An invalid Icom address only warns: the port is still opened, and planCatTuning refuses
        // each tuning for that radio until the address is corrected.
        if (type == TransceiverType::Icom && !validCivAddress(radio.CATciv))
            notifier_.show(BoxKind::Warning,
                           "Transceiver " + std::to_string(r + 1) + ": " +
                               invalidCivAddressText(radio.CATciv) +
                               "; it is not tuned until the address is corrected on the CAT page.");
        std::string why;
        // A failure makes the result false, but the loop goes on, so the other radio's port is
        // still opened.
        if (!ports_[r].open(devices_.devicePath(radio.CATport), radio, &why)) {
            notifier_.show(BoxKind::Error,
                           portOpenErrorText(radio.CATport, texts_[kPortCannotBeOpened], why));
            allOpen = false;
        }
    }
    return allOpen;
}

bool CatRadios::reconfigure() {
    // Closing first lets an FT-847 leave CAT mode and frees each device before the new settings
    // open it again.
    closePorts();
    return setUpPorts();
}

void CatRadios::closePorts() {
    for (RadioPort& port : ports_) {
        // openedType is the type the port was opened with, so a radio changed away from FT-847 in
        // the options is still told to leave CAT mode.
        if (port.isOpen() && usesCatOnOff(transceiverType(port.openedType())))
            port.write(CatOffCommand(), QDeadlineTimer(kWriteWaitMs));
        port.close();
    }
}

CatTuneResult CatRadios::TuneFromSpot(std::string_view line) {
    CatTuneResult result;
    const CatTuningPlan plan = planCatTuning(line, settings_);
    // plan.radio is -1 for NoFrequency and OutOfRange, and the chosen radio for the other
    // refusals.
    result.radio = plan.radio;
    if (!plan.tuning) {
        switch (plan.refusal) {
        case CatTuningRefusal::NoFrequency:
            result.status = CatTuneStatus::NoFrequency;
            break;
        case CatTuningRefusal::OutOfRange:
            result.status = CatTuneStatus::OutOfRange;
            break;
        case CatTuningRefusal::NoTransceiver:
            result.status = CatTuneStatus::NoTransceiver;
            break;
        case CatTuningRefusal::InvalidCivAddress:
            result.status = CatTuneStatus::InvalidCivAddress;
            result.detail = invalidCivAddressText(settings_.Cat[static_cast<std::size_t>(plan.radio)].CATciv);
            break;
        }
        return result;
    }
    result.radio = plan.tuning->radio;
    result.commands = plan.tuning->commands;
    const TCatRadio& radio = settings_.Cat[static_cast<std::size_t>(result.radio)];
    if (transceiverType(radio.CATTxvr) == TransceiverType::Rigctld) {
        // A rigctld radio has no serial port; an empty answer from send counts as success, and any
        // text becomes the failure detail.
        result.detail = RigctldClient(radio.CATRigctldHost, radio.CATRigctldPort).send(result.commands);
        result.status = result.detail.empty() ? CatTuneStatus::Sent : CatTuneStatus::RigctldFailed;
        return result;
    }
    RadioPort& port = ports_[static_cast<std::size_t>(result.radio)];
    if (!port.isOpen()) {
        result.status = CatTuneStatus::PortClosed;
        return result;
    }
    result.detail = port.device();
    // One deadline covers all the commands together, so a tuning waits at most kWriteWaitMs; the
    // first command not taken stops the rest.
    const QDeadlineTimer deadline(kWriteWaitMs);
    result.status = CatTuneStatus::Sent;
    for (const std::string& command : result.commands) {
        if (!port.write(command, deadline)) {
            result.status = CatTuneStatus::WriteFailed;
            break;
        }
    }
    return result;
}

std::string catTuneFailureText(const CatTuneResult& result) {
    // result.radio + 1 numbers the radios from 1; for refusals without a radio this text is built
    // but not used.
    const std::string radio = "radio " + std::to_string(result.radio + 1);
    switch (result.status) {
    case CatTuneStatus::Sent:
        break;
    case CatTuneStatus::NoFrequency:
        return "no frequency after a \":\" in the first 25 characters of the line";
    case CatTuneStatus::OutOfRange:
        return "no radio's range covers the line's frequency";
    case CatTuneStatus::NoTransceiver:
        return "the range of " + radio + " covers the line's frequency, but " + radio +
               " has no transceiver type";
    case CatTuneStatus::InvalidCivAddress:
    case CatTuneStatus::RigctldFailed:
        return radio + ": " + result.detail;
    case CatTuneStatus::PortClosed:
        return "the port of " + radio + " is not open";
    case CatTuneStatus::WriteFailed:
        return "the port of " + radio + " (" + result.detail +
               ") did not take the commands within a second; the radio was not tuned";
    }
    return {};
}

bool radioMissedTuning(CatTuneStatus status) {
    // True only when the chosen radio has a type but was not reached; NoTransceiver is treated
    // like a line for no radio.
    switch (status) {
    case CatTuneStatus::InvalidCivAddress:
    case CatTuneStatus::PortClosed:
    case CatTuneStatus::WriteFailed:
    case CatTuneStatus::RigctldFailed:
        return true;
    case CatTuneStatus::Sent:
    case CatTuneStatus::NoFrequency:
    case CatTuneStatus::OutOfRange:
    case CatTuneStatus::NoTransceiver:
        break;
    }
    return false;
}

} // namespace veluna
