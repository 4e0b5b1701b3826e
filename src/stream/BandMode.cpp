/*
 * Derives a spot's frequency, band code and mode, then judges it against the operator's settings.
 * determineBandAndMode reads the frequency from the spot line, codes the band, finds its kBands
 * row and picks the mode from the row's rule and the comment; the settings' accept arrays then
 * decide band and mode, and the zone lookup and self-spot test fill in the rest. A spotted call
 * that fails the plausibility test loses its band acceptance last, whatever the band settings say.
 */
#include "BandMode.h"

#include "AmateurBands.h"
#include "TextUtil.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace veluna {

namespace {

// NoMode rows give 'N', Phone rows know only CW and phone, CwOrRtty rows know no phone.
enum class Rule { NoMode, Phone, PhoneRtty, CwOrRtty };

struct HfBand {
    double phoneFrom; // at or above: phone
    double rttyFrom;  // RTTY segment, inclusive; 0 when the band has none
    double rttyTo;
};

struct BandRow {
    int fromCode, toCode;
    Rule rule;
    HfBand hf;
    bool vhf; // the wanted bit is in RejectBandsVHF
    int bit;
};

// An RTTY upper bound no frequency reaches, so band 10 is RTTY from 10140 kHz up.
constexpr double kOpen = 1e12;

// Searched in order by band code range; bit indexes AcceptBandVHF when vhf is set, else
// AcceptBandHF. A code no row covers leaves mode ' ' and band and mode refused.
constexpr BandRow kBands[] = {
    {0, 0, Rule::NoMode, {}, false, 9},
    {1, 1, Rule::Phone, {1840, 0, 0}, false, 0},
    {3, 3, Rule::PhoneRtty, {3600, 3570, 3600}, false, 1},
    {5, 5, Rule::NoMode, {}, false, 10},
    {7, 7, Rule::Phone, {7040, 0, 0}, false, 2},
    {10, 10, Rule::CwOrRtty, {0, 10140, kOpen}, false, 3},
    {14, 14, Rule::PhoneRtty, {14100, 14070, 14099}, false, 4},
    {18, 18, Rule::PhoneRtty, {18110, 18100, 18110}, false, 5},
    {21, 21, Rule::PhoneRtty, {21150, 21070, 21110}, false, 6},
    {24, 24, Rule::PhoneRtty, {24930, 24920, 24929}, false, 7},
    {28, 29, Rule::PhoneRtty, {28225, 28070, 28150}, false, 8},
    {50, 53, Rule::NoMode, {}, true, 0},
    {70, 70, Rule::NoMode, {}, true, 6},
    {144, 144, Rule::NoMode, {}, true, 1},
    {145, 145, Rule::NoMode, {}, true, 5},
    {220, 224, Rule::NoMode, {}, true, 7},
    {430, 449, Rule::NoMode, {}, true, 2},
    {902, 928, Rule::NoMode, {}, true, 8},
    {1240, 1299, Rule::NoMode, {}, true, 3},
    {2300, 2449, Rule::NoMode, {}, true, 4},
    {3300, 3499, Rule::NoMode, {}, true, 4},
    {5650, 5924, Rule::NoMode, {}, true, 4},
    {10000, 10499, Rule::NoMode, {}, true, 4},
    {24000, 24249, Rule::NoMode, {}, true, 4},
    {47000, 47199, Rule::NoMode, {}, true, 4},
    {75500, 80999, Rule::NoMode, {}, true, 4},
};

bool isValidFrequency(double f) {
    // Strictly inside: a band's edge frequencies are not valid.
    for (const auto& r : kAmateurBands)
        if (f > r.lowKHz && f < r.highKHz)
            return true;
    return false;
}

const BandRow* findBand(int code) {
    for (const auto& row : kBands)
        if (code >= row.fromCode && code <= row.toCode)
            return &row;
    return nullptr;
}

// A digital comment wins over the frequency. On band 14, 14080 kHz lies below 14100 but within
// 14070-14099: 'R' with rttyByFrequency, 'C' without; 14200 gives 'S'.
char modeOf(const BandRow& row, double f, bool digital, bool rttyByFrequency) {
    if (row.rule == Rule::NoMode)
        return 'N';
    if (digital)
        return 'R';
    if (row.rule != Rule::CwOrRtty && f >= row.hf.phoneFrom)
        return 'S';
    if (row.rule != Rule::Phone && rttyByFrequency && f >= row.hf.rttyFrom && f <= row.hf.rttyTo)
        return 'R';
    return 'C';
}

// Modes other than C, S and R, such as 'N', are always wanted.
bool modeWanted(char mode, const TSettings& s) {
    switch (mode) {
    case 'C':
        return s.AcceptMode[0];
    case 'S':
        return s.AcceptMode[1];
    case 'R':
        return s.AcceptMode[2];
    default:
        return true;
    }
}

// The frequency text of a spot line: columns 15-25, anything up to a ":" dropped, blanks removed.
double frequencyOf(const std::string& message) {
    std::string text = column(message, 15, 25);
    const std::size_t colon = text.find(':');
    if (colon != std::string::npos)
        text.erase(0, colon + 1);
    std::string digits;
    for (char c : text)
        if (c != ' ')
            digits += c;
    // A text that is no number gives 0, which no band accepts.
    char* end = nullptr;
    const double f = std::strtod(digits.c_str(), &end);
    if (digits.empty() || end == digits.c_str() || !std::isfinite(f))
        return 0;
    return f;
}

bool zoneWanted(const BandModeInput& spot, const TSettings& s, const SpotterZoneLookup& spotterZone) {
    if (!s.AnyZoneRejected)
        return true;
    // With any zone rejected, a spotter whose zone is unresolved (0) or outside 1-40 is refused.
    const int zone = spotterZone ? spotterZone(spot.spotter) : 0;
    return zone >= 1 && zone <= 40 && !s.RejectZone[static_cast<std::size_t>(zone)];
}

std::string cutAt(std::string s, char c) {
    const std::size_t p = s.find(c);
    if (p != std::string::npos)
        s.erase(p);
    return s;
}

bool isSelfSpot(const BandModeInput& spot) {
    // The spotter is cut at a blank and a '-', the call at a blank and a '/', so "KORVEN-2" and
    // "KORVEN/P" compare equal.
    const std::string spotter = cutAt(cutAt(spot.spotter, ' '), '-');
    std::string call = cutAt(cutAt(spot.call, ' '), '/');
    if (spotter == call)
        return true;
    // Spanish stations use EA and EH for the same licence.
    if (call.size() >= 2 && spotter.rfind("EA", 0) == 0) {
        // An EA spotter matches a call that differs only in its second letter, since that letter
        // is set to A before comparing.
        call[1] = 'A';
        return spotter == call;
    }
    if (call.size() >= 2 && spotter.rfind("EH", 0) == 0) {
        call[1] = 'H';
        return spotter == call;
    }
    return false;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool startsWithAny(std::string_view s, std::initializer_list<std::string_view> list) {
    for (auto p : list)
        if (s.substr(0, p.size()) == p)
            return true;
    return false;
}

} // namespace

int bandCode(double f) {
    // Example: 29374 kHz is coded 145; 145500 kHz truncates to 145, then becomes 144 as it is
    // below 145805; 435000 kHz becomes 145 through the switch.
    if ((f >= 29354 && f <= 29394) || (f >= 29410 && f <= 29450))
        return 145;
    int code = static_cast<int>(f / 1000);
    if (code == 145 && f < 145805)
        code = 144;
    switch (code) {
    case 435:
    case 436:
    case 437:
    case 2400:
    case 2401:
    case 10451:
    case 24048:
        return 145;
    default:
        return code;
    }
}

bool isDigitalComment(const std::string& comment) {
    const std::string c = upper(comment);
    // "HELL" and "RY" count only as the whole comment; elsewhere HELL needs a following blank, so
    // "HELLO" does not count, while the other keywords match anywhere, as in "PSK31".
    if (c == "HELL" || c == "RY")
        return true;
    for (const char* keyword : {"AMTOR", "FSK", "HELL ", "HELLSCHREIB", "MT63", "OLIVIA", "PACKET", "PACTOR",
                                "PSK", "RTTY", "THROB"})
        if (c.find(keyword) != std::string::npos)
            return true;
    return false;
}

bool isImplausibleCall(const std::string& callText) {
    // Padding to four keeps c1-c4 in range for short calls; the digit and letter test reads the
    // unpadded text, needs both, and counts only upper-case letters.
    const std::string call = padRight(callText, 4);
    bool digit = false, letter = false;
    for (char c : callText) {
        digit = digit || isDigit(c);
        letter = letter || isLetter(c);
    }
    if (!digit || !letter)
        return true;
    const char c1 = call[0], c2 = call[1], c3 = call[2], c4 = call[3];
    if (c1 == 'C' && c2 == 'Q') {
        // After CQ, two digits, two letters or a '/' are refused; is() then checks the third
        // character against allowed fourths, ' ' standing for a blank fourth, so "CQ2 " and "CQ6M"
        // are refused.
        if ((isDigit(c3) && isDigit(c4)) || (isLetter(c3) && isLetter(c4)) || c3 == '/')
            return true;
        const std::string_view after(&call[3], 1);
        const auto is = [&](char third, std::string_view fourths) {
            return c3 == third && fourths.find(after) != std::string_view::npos;
        };
        if (is('2', " AMOS") || is('3', " C") || is('4', " M") || is('6', " CM") || is('9', " C"))
            return true;
        // A CQ call not refused so far skips the checks below.
        return startsWithAny(call, {"CQ1/",   "CQ4S",   "CQ1MS",  "CQ1NA",  "CQ1ST",  "CQ2CQ",
                                    "CQ2DX",  "CQ2ES",  "CQ3RS",  "CQ6RS",  "CQ9CM",  "CQ1ONO",
                                    "CQ1PER", "CQ2CON", "CQ2EME", "CQ2FSK", "CQ2WSJ", "CQ3TES",
                                    "CQ4EME", "CQ4FSK", "CQ4NAC", "CQ4SAT", "CQ4SHF", "CQ6NAC"});
    }
    if (c1 == '1' && c2 != 'A' && c2 != 'B' && c2 != 'S')
        return true;
    if (startsWithAny(call, {"2M", "4M", "6M"}) && !isDigit(c3))
        return true;
    return startsWithAny(call, {"1ST", "AUR", "2ND", "CON", "EME", "FSK", "NAC", "PSK", "TRO", "2PER", "JT44",
                                "JT65", "JT6M", "MT63"});
}

BandModeResult determineBandAndMode(const BandModeInput& spot, const TSettings& s,
                                    const SpotterZoneLookup& spotterZone) {
    BandModeResult r;
    r.frequencyKhz = frequencyOf(spot.message);
    r.band = bandCode(r.frequencyKhz);
    const bool digital = isDigitalComment(spot.comment);
    // An invalid frequency returns at once with band and mode refused, mode ' ', and zone and self
    // left at their accepting defaults.
    if (isValidFrequency(r.frequencyKhz)) {
        if (const BandRow* row = findBand(r.band)) {
            r.mode = modeOf(*row, r.frequencyKhz, digital, !s.RTTYnoQRG);
            r.modeOk = modeWanted(r.mode, s);
            r.bandOk = row->vhf ? s.AcceptBandVHF[static_cast<std::size_t>(row->bit)]
                                : s.AcceptBandHF[static_cast<std::size_t>(row->bit)];
        }
    } else {
        return r;
    }
    r.zoneOk = zoneWanted(spot, s, spotterZone);
    r.notSelf = !(s.RejectSelfSpots && isSelfSpot(spot));
    if (isImplausibleCall(spot.call))
        r.bandOk = false;
    return r;
}

} // namespace veluna
