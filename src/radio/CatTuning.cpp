/*
 * Turns a spot line into a CatTuningPlan: it parses the frequency after the colon, picks the first
 * radio whose range holds it, checks that radio's type and Icom address, and lists the commands in
 * the order they are written.
 */
#include "CatTuning.h"

#include "CatCommands.h"
#include "TextUtil.h"

namespace veluna {

namespace {

bool rangeHolds(const TCatRadio& radio, double kHz) {
    // Ranges are stored in MHz and both ends are included: 14.000 to 14.350 MHz holds 14025.0 kHz.
    return radio.CATminMHz * 1000 <= kHz && kHz <= radio.CATmaxMHz * 1000;
}

} // namespace

CatTuningPlan planCatTuning(std::string_view spotLine, const TSettings& settings) {
    CatTuningPlan plan;
    const std::string head = cut(spotLine, 25);
    const std::size_t colon = head.find(':');
    if (colon == std::string::npos)
        return plan;
    const auto frequency = CatFrequency::parse(trim(std::string_view(head).substr(colon + 1)));
    if (!frequency)
        return plan;

    // From here on a refusal is at least OutOfRange; an earlier return leaves NoFrequency.
    plan.refusal = CatTuningRefusal::OutOfRange;
    int chosen = -1;
    for (int r = 0; r < 2 && chosen < 0; ++r)
        if (rangeHolds(settings.Cat[static_cast<std::size_t>(r)], frequency->kHz()))
            chosen = r;
    if (chosen < 0)
        return plan;
    plan.radio = chosen;

    const TCatRadio& radio = settings.Cat[static_cast<std::size_t>(chosen)];
    const TransceiverType type = transceiverType(radio.CATTxvr);
    if (type == TransceiverType::None) {
        plan.refusal = CatTuningRefusal::NoTransceiver;
        return plan;
    }
    if (type == TransceiverType::Icom && !validCivAddress(radio.CATciv)) {
        plan.refusal = CatTuningRefusal::InvalidCivAddress;
        return plan;
    }
    CatTuning tuning;
    tuning.radio = chosen;
    if (usesCatOnOff(type))
        tuning.commands.push_back(CatOnCommand());
    // For 14025.0 kHz CatModeForFrequency gives CW, being below the band's phone start at 14100;
    // outside the plan no mode command is added.
    const std::string mode = CatModeCommand(type, CatModeForFrequency(frequency->kHz()), radio.CATciv);
    if (!mode.empty())
        tuning.commands.push_back(mode);
    tuning.commands.push_back(CatFrequencyCommand(type, *frequency, radio.CATciv));
    plan.tuning = std::move(tuning);
    return plan;
}

} // namespace veluna
