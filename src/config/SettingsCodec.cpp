/*
 * Packs groups of settings into the integers and strings of the store and unpacks them, each
 * decoder filling the TSettings or TCatRadio fields its encoder reads. decodeKeying also sets
 * CwUnitMs, while computeDerivedColors and computeStationRadians work from values already decoded,
 * so they run after the colours and the station position are read. colorValues pairs each colour's
 * store name with its TColors member.
 */
#include "SettingsCodec.h"

#include <cmath>

namespace veluna::codec {

namespace {
// Shifts right by from and keeps count bits: bits(0xA4, 2, 3) is 0x29 & 7 = 1.
int bits(std::int32_t value, int from, int count) {
    return (value >> from) & ((1 << count) - 1);
}
} // namespace

// Bits 0 and 1 are not read; baud is bits 2..4, flow 5..7, data bits 8, stop bits 9, parity
// 10..11. Baud 3, flow 1 and parity 2 come from 12 + 32 + 2048 = 2092.
void decodeComPortSettings(std::int32_t v, TSettings& s) {
    s.SerialBaudIndex = bits(v, 2, 3);
    s.SerialFlowIndex = bits(v, 5, 3);
    // The encoder writes the index as it stands, so a stored 4 comes back as 3 after one read and
    // write.
    if (s.SerialFlowIndex == 4)
        s.SerialFlowIndex = 3; // an older flow choice that meant XON/XOFF as well
    s.SerialDataBitsIndex = bits(v, 8, 1);
    s.SerialStopBitsIndex = bits(v, 9, 1);
    s.SerialParityIndex = bits(v, 10, 2);
}

std::int32_t encodeComPortSettings(const TSettings& s) {
    return (s.SerialBaudIndex & 7) * 4 + (s.SerialFlowIndex & 7) * 32 + (s.SerialDataBitsIndex & 1) * 256 +
           (s.SerialStopBitsIndex & 1) * 512 + (s.SerialParityIndex & 3) * 1024;
}

void decodeRejectModes(std::int32_t v, TSettings& s) {
    decodeFlags(v, s.AcceptMode);
}
std::int32_t encodeRejectModes(const TSettings& s) {
    return encodeFlags(s.AcceptMode);
}
void decodeNoBeepModes(std::int32_t v, TSettings& s) {
    decodeFlags(v, s.BeepMode);
}
std::int32_t encodeNoBeepModes(const TSettings& s) {
    return encodeFlags(s.BeepMode);
}

// Block 0..3 stands for A..D; bit 4 of block 2 is zone 25. RejectZone[0] is never touched, here or
// in anyZoneRejected.
void decodeRejectZone(int block, std::int32_t v, TSettings& s) {
    for (int n = 0; n < 10; ++n)
        s.RejectZone[static_cast<std::size_t>(block * 10 + n + 1)] = (v >> n) & 1;
}

std::int32_t encodeRejectZone(int block, const TSettings& s) {
    std::int32_t v = 0;
    for (int n = 0; n < 10; ++n)
        if (s.RejectZone[static_cast<std::size_t>(block * 10 + n + 1)])
            v |= 1 << n;
    return v;
}

bool anyZoneRejected(const TSettings& s) {
    for (int z = 1; z <= 40; ++z)
        if (s.RejectZone[static_cast<std::size_t>(z)])
            return true;
    return false;
}

void decodeWantedSpots(std::int32_t v, TSettings& s) {
    s.ShowDX = bits(v, 0, 1);
    s.ShowWWV = bits(v, 1, 1);
    s.ShowANN = bits(v, 2, 1);
    s.ShowTalk = bits(v, 3, 1);
    s.ShowChat = bits(v, 4, 1);
}

std::int32_t encodeWantedSpots(const TSettings& s) {
    return s.ShowDX + s.ShowWWV * 2 + s.ShowANN * 4 + s.ShowTalk * 8 + s.ShowChat * 16;
}

// Only bits 1 and 3 are used, the positions WWV and Talk have in the wanted spots value.
void decodeWantedSpotsAlarm(std::int32_t v, TSettings& s) {
    s.AlarmWWV = bits(v, 1, 1);
    s.AlarmTalk = bits(v, 3, 1);
}

std::int32_t encodeWantedSpotsAlarm(const TSettings& s) {
    return s.AlarmWWV * 2 + s.AlarmTalk * 8;
}

// Chat and Talk are bits 3 and 4 here, the reverse of their order in the wanted spots value.
void decodeDisk(std::int32_t v, TSettings& s) {
    s.ArchiveDX = bits(v, 0, 1);
    s.ArchiveWWV = bits(v, 1, 1);
    s.ArchiveANN = bits(v, 2, 1);
    s.ArchiveChat = bits(v, 3, 1);
    s.ArchiveTalk = bits(v, 4, 1);
}

std::int32_t encodeDisk(const TSettings& s) {
    return s.ArchiveDX + s.ArchiveWWV * 2 + s.ArchiveANN * 4 + s.ArchiveChat * 8 + s.ArchiveTalk * 16;
}

void decodeBeep(std::int32_t v, TSettings& s) {
    s.AlarmOnBand = bits(v, 0, 1);
    s.AlarmOnMode = bits(v, 1, 1);
}

std::int32_t encodeBeep(const TSettings& s) {
    return s.AlarmOnBand + s.AlarmOnMode * 2;
}

// Zero or negative speeds give 0 instead of dividing. 100 gives 62.5, which rounds to 62; 20 gives
// 312.5 and so 312.
std::int32_t cwUnitMs(std::int32_t speedLpm) {
    if (speedLpm <= 0)
        return 0;
    return static_cast<std::int32_t>(std::nearbyint(6250.0 / speedLpm)); // default rounding: halves to even
}

// Bit 0 is spelling, bits 1..7 the speed in steps of 5 from 20, bits 8..15 the pitch in steps of
// 20 from 200: 7713 = 1 + 16*2 + 30*256 gives 100, 800 Hz and a unit of 62 ms.
void decodeKeying(std::int32_t v, TSettings& s) {
    s.CwSpelling = bits(v, 0, 1);
    s.CwSpeedLpm = bits(v, 1, 7) * 5 + 20;
    s.CwPitchHz = bits(v, 8, 8) * 20 + 200;
    // CwUnitMs follows the speed just read; it has no bits of its own in the value.
    s.CwUnitMs = cwUnitMs(s.CwSpeedLpm);
}

std::int32_t encodeKeying(const TSettings& s) {
    // Integer division drops a remainder, so a speed of 102 is written as the step of 100.
    const int step = ((s.CwSpeedLpm - 20) / 5) & 127;
    const int pitch = ((s.CwPitchHz - 200) / 20) & 255;
    return s.CwSpelling + step * 2 + pitch * 256;
}

void decodeSpeech(std::int32_t v, TSettings& s) {
    s.SpeechSpelling = bits(v, 0, 1);
    s.SpeakFullCall = bits(v, 1, 1);
    s.SpeakFrequency = bits(v, 2, 1);
}

std::int32_t encodeSpeech(const TSettings& s) {
    return s.SpeechSpelling + s.SpeakFullCall * 2 + s.SpeakFrequency * 4;
}

void decodeLotw(std::int32_t v, TSettings& s) {
    s.LotwSearch = bits(v, 0, 1);
    s.LotwPortable = bits(v, 1, 1);
    s.LotwAlarms = bits(v, 2, 1);
}

std::int32_t encodeLotw(const TSettings& s) {
    return s.LotwSearch + s.LotwPortable * 2 + s.LotwAlarms * 4;
}

// Four six-bit fields in hundreds, 0..6300 each: 8837 = 5 + 10*64 + 2*4096 gives 500, 1000, 200,
// and a LOTW field of 0 that reads as 200.
void decodeMaxLines(std::int32_t v, TSettings& s) {
    s.MaxLinesMonitor = bits(v, 0, 6) * 100;
    s.MaxLinesDX = bits(v, 6, 6) * 100;
    s.MaxLinesAlarm = bits(v, 12, 6) * 100;
    s.MaxLinesLOTW = bits(v, 18, 6) * 100;
    if (s.MaxLinesLOTW == 0)
        s.MaxLinesLOTW = 200;
}

std::int32_t encodeMaxLines(const TSettings& s) {
    // Values are truncated to hundreds and masked to six bits: 450 is written as 4 and read back
    // as 400.
    return ((s.MaxLinesMonitor / 100) & 63) | (((s.MaxLinesDX / 100) & 63) << 6) |
           (((s.MaxLinesAlarm / 100) & 63) << 12) | (((s.MaxLinesLOTW / 100) & 63) << 18);
}

// Baud is bits 0..2, stop bits bit 3, DTR bit 4 and RTS bit 5.
void decodeCatPortSettings(std::int32_t v, TCatRadio& r) {
    r.CATBaudIndex = bits(v, 0, 3);
    r.CATStopBitsIndex = bits(v, 3, 1);
    r.CATDtrHigh = bits(v, 4, 1);
    r.CATRtsHigh = bits(v, 5, 1);
}

std::int32_t encodeCatPortSettings(const TCatRadio& r) {
    return (r.CATBaudIndex & 7) + (r.CATStopBitsIndex & 1) * 8 + r.CATDtrHigh * 16 + r.CATRtsHigh * 32;
}

namespace {
constexpr double kMinMHz[] = {0,   1,   3,   5,   7,    10,   14,   18,   21,    24,    28,    50,   70,
                              144, 220, 420, 902, 1240, 2300, 3300, 5650, 10000, 24000, 47000, 75500};
constexpr double kMaxMHz[] = {1,   2,   4,   6,   8,    11,   15,   19,   22,    25,    30,    54,   71,
                              148, 225, 450, 928, 1300, 2450, 3500, 5925, 10500, 24250, 47200, 81000};
constexpr int kBandLimits = 25;
} // namespace

// The two tables are paired by index; anything outside 0..24 gives 0 for both limits.
double catMinMHz(std::int32_t i) {
    return (i >= 0 && i < kBandLimits) ? kMinMHz[i] : 0;
}
double catMaxMHz(std::int32_t i) {
    return (i >= 0 && i < kBandLimits) ? kMaxMHz[i] : 0;
}

namespace {
constexpr std::array<std::int32_t, 7> kIotaFloors = {189, 117, 21, 198, 245, 295, 98};

// A group of up to three characters read as a decimal number; anything else reads as 0.
std::int32_t groupNumber(const std::string& group) {
    if (group.empty())
        return 0;
    std::int32_t n = 0;
    // "12a" or " 12" read as 0, a short last group such as "7" as 7.
    for (char c : group) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}
} // namespace

bool decodeIotaLast(const std::string& text, std::array<std::int32_t, 7>& numbers) {
    bool raised = false;
    for (std::size_t i = 0; i < 7; ++i) {
        // A text shorter than 21 characters leaves the missing groups empty, so they read as 0 and
        // are raised to their floors; an empty text gives all seven floors and true.
        const std::string group = i * 3 < text.size() ? text.substr(i * 3, 3) : std::string();
        std::int32_t n = groupNumber(group);
        if (n < kIotaFloors[i]) {
            n = kIotaFloors[i];
            raised = true;
        }
        numbers[i] = n;
    }
    return raised;
}

std::string encodeIotaLast(const std::array<std::int32_t, 7>& numbers) {
    std::string r;
    for (std::int32_t n : numbers) {
        std::string digits = std::to_string(n);
        // Each number is padded to at least three digits: 98 becomes "098".
        while (digits.size() < 3)
            digits.insert(digits.begin(), '0');
        r += digits;
    }
    return r;
}

void decodeFontStyle(const std::string& style, TFontSetting& font) {
    // Matching is case-sensitive: "b" or "i" set nothing.
    font.Bold = style.find('B') != std::string::npos;
    font.Italic = style.find('I') != std::string::npos;
}

std::string encodeFontStyle(const TFontSetting& font) {
    return std::string(font.Bold ? "B" : "") + (font.Italic ? "I" : "");
}

std::int32_t shadeColor(std::int32_t color, int num, int den) {
    // Works on 0x00BBGGRR; integer division truncates each part and the high byte is dropped.
    // 0xC0C0C0 with 11/12 gives 192 * 11 / 12 = 176 per part, so 0xB0B0B0.
    const int r = (color & 0xFF) * num / den;
    const int g = ((color >> 8) & 0xFF) * num / den;
    const int b = ((color >> 16) & 0xFF) * num / den;
    return r | (g << 8) | (b << 16);
}

void computeDerivedColors(TSettings& s) {
    s.ColBkDXCCshade = shadeColor(s.Colors.ColBkDXCC, 11, 12);
    s.ColBkStatShade = shadeColor(s.Colors.ColBkDXCCstat, 9, 10);
}

void computeStationRadians(TSettings& s) {
    constexpr double kPi = 3.1415926535897932385;
    s.MyLatRad = s.MyLat * kPi / 180;
    s.MyLongRad = s.MyLong * kPi / 180;
}

const std::vector<ColorValue>& colorValues() {
// #name turns the member into its store name, so renaming a TColors member changes the key its
// colour is stored under.
#define VELUNA_COLOR(name)                                                                                   \
    ColorValue {                                                                                             \
#name, &TColors::name                                                                                \
    }
    static const std::vector<ColorValue> table = {
        VELUNA_COLOR(ColMon),        VELUNA_COLOR(ColBkMon),       VELUNA_COLOR(ColMon2),
        VELUNA_COLOR(ColBkMon2),     VELUNA_COLOR(ColMon3),        VELUNA_COLOR(ColBkMon3),
        VELUNA_COLOR(ColMon4),       VELUNA_COLOR(ColBkMon4),      VELUNA_COLOR(ColDX),
        VELUNA_COLOR(ColBkDX),       VELUNA_COLOR(ColLOTW),        VELUNA_COLOR(ColBkLOTW),
        VELUNA_COLOR(ColAlarm),      VELUNA_COLOR(ColBkAlarm),     VELUNA_COLOR(ColDXCCW),
        VELUNA_COLOR(ColBkDXCCW),    VELUNA_COLOR(ColDXCCM),       VELUNA_COLOR(ColBkDXCCM),
        VELUNA_COLOR(ColDXCCnew),    VELUNA_COLOR(ColBkDXCCnew),   VELUNA_COLOR(ColLOTWW),
        VELUNA_COLOR(ColBkLOTWW),    VELUNA_COLOR(ColLOTWM),       VELUNA_COLOR(ColBkLOTWM),
        VELUNA_COLOR(ColLOTWnew),    VELUNA_COLOR(ColBkLOTWnew),   VELUNA_COLOR(ColIOTAW),
        VELUNA_COLOR(ColBkIOTAW),    VELUNA_COLOR(ColIOTAM),       VELUNA_COLOR(ColBkIOTAM),
        VELUNA_COLOR(ColSeekCall),   VELUNA_COLOR(ColBkSeekCall),  VELUNA_COLOR(ColWWV),
        VELUNA_COLOR(ColBkWWV),      VELUNA_COLOR(ColAnn),         VELUNA_COLOR(ColBkAnn),
        VELUNA_COLOR(ColChat),       VELUNA_COLOR(ColBkChat),      VELUNA_COLOR(ColTalk),
        VELUNA_COLOR(ColBkTalk),     VELUNA_COLOR(ColEcho),        VELUNA_COLOR(ColBkEcho),
        VELUNA_COLOR(ColTX),         VELUNA_COLOR(ColShow),        VELUNA_COLOR(ColBkShow),
        VELUNA_COLOR(ColSearchRes),  VELUNA_COLOR(ColBkSearchRes), VELUNA_COLOR(ColDXCC),
        VELUNA_COLOR(ColBkDXCC),     VELUNA_COLOR(ColDXCCmodif),   VELUNA_COLOR(ColBkDXCCmodif),
        VELUNA_COLOR(ColDXCCfocus),  VELUNA_COLOR(ColBkDXCCfocus), VELUNA_COLOR(ColDXCCedit),
        VELUNA_COLOR(ColBkDXCCedit), VELUNA_COLOR(ColDXCCstat),    VELUNA_COLOR(ColBkDXCCstat),
        VELUNA_COLOR(ColDXCClist),   VELUNA_COLOR(ColBkDXCClist),  VELUNA_COLOR(ColConn),
    };
#undef VELUNA_COLOR
    return table;
}

std::string catName(const char* base, int radio) {
    // Any radio other than 0 gets the "2".
    return radio == 0 ? base : std::string(base) + "2";
}

} // namespace veluna::codec
