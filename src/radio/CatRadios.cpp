#include "CatRadios.h"

#include "CatCommands.h"
#include "LanguageText.h"
#include "SerialDeviceMap.h"
#include "UserNotifier.h"

namespace veluna {

namespace {
constexpr int kPortCannotBeOpened = 333;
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
        if (transceiverType(radio.CATTxvr) == TransceiverType::None)
            continue;
        if (!ports_[r].open(devices_.devicePath(radio.CATport), radio)) {
            notifier_.show(BoxKind::Error,
                           "COM " + std::to_string(radio.CATport) + ": " + texts_[kPortCannotBeOpened] + " ");
            allOpen = false;
        }
    }
    return allOpen;
}

bool CatRadios::reconfigure() {
    closePorts();
    return setUpPorts();
}

void CatRadios::closePorts() {
    for (RadioPort& port : ports_) {
        if (port.isOpen() && usesCatOnOff(transceiverType(port.openedType())))
            port.write(CatOffCommand());
        port.close();
    }
}

CatTuneResult CatRadios::TuneFromSpot(std::string_view line) {
    CatTuneResult result;
    const CatTuningPlan plan = planCatTuning(line, settings_);
    if (!plan.tuning) {
        result.status = plan.refusal == CatTuningRefusal::NoFrequency ? CatTuneStatus::NoFrequency
                                                                      : CatTuneStatus::OutOfRange;
        return result;
    }
    result.radio = plan.tuning->radio;
    result.commands = plan.tuning->commands;
    RadioPort& port = ports_[static_cast<std::size_t>(result.radio)];
    if (!port.isOpen()) {
        result.status = CatTuneStatus::PortClosed;
        return result;
    }
    result.status = CatTuneStatus::Sent;
    for (const std::string& command : result.commands)
        if (!port.write(command))
            result.status = CatTuneStatus::WriteFailed;
    return result;
}

} // namespace veluna
