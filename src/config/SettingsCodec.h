#pragma once

// The integers of the store that carry bit fields, and the named colour values. Each writer composes an
// integer from exactly the listed bits; each reader ignores the others.

#include "TSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veluna::codec {

void decodeComPortSettings(std::int32_t value, TSettings& s);
std::int32_t encodeComPortSettings(const TSettings& s);

void decodeRejectModes(std::int32_t value, TSettings& s);
std::int32_t encodeRejectModes(const TSettings& s);
void decodeNoBeepModes(std::int32_t value, TSettings& s);
std::int32_t encodeNoBeepModes(const TSettings& s);

template <std::size_t N> void decodeFlags(std::int32_t value, std::array<bool, N>& flags) {
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = (value >> i) & 1;
}
template <std::size_t N> std::int32_t encodeFlags(const std::array<bool, N>& flags) {
    std::int32_t v = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (flags[i])
            v |= std::int32_t{1} << i;
    return v;
}

// Zones 1..40 in four values of ten bits; zone (block * 10 + n + 1) is bit n of block A..D.
void decodeRejectZone(int block, std::int32_t value, TSettings& s);
std::int32_t encodeRejectZone(int block, const TSettings& s);
bool anyZoneRejected(const TSettings& s);

void decodeWantedSpots(std::int32_t value, TSettings& s);
std::int32_t encodeWantedSpots(const TSettings& s);
void decodeWantedSpotsAlarm(std::int32_t value, TSettings& s);
std::int32_t encodeWantedSpotsAlarm(const TSettings& s);
void decodeDisk(std::int32_t value, TSettings& s);
std::int32_t encodeDisk(const TSettings& s);
void decodeBeep(std::int32_t value, TSettings& s);
std::int32_t encodeBeep(const TSettings& s);
void decodeKeying(std::int32_t value, TSettings& s);
std::int32_t encodeKeying(const TSettings& s);
// 6250 / CwSpeedLpm rounded to the nearest integer, halves to the even neighbour.
std::int32_t cwUnitMs(std::int32_t speedLpm);
void decodeSpeech(std::int32_t value, TSettings& s);
std::int32_t encodeSpeech(const TSettings& s);
void decodeLotw(std::int32_t value, TSettings& s);
std::int32_t encodeLotw(const TSettings& s);
void decodeMaxLines(std::int32_t value, TSettings& s);
std::int32_t encodeMaxLines(const TSettings& s);
void decodeCatPortSettings(std::int32_t value, TCatRadio& r);
std::int32_t encodeCatPortSettings(const TCatRadio& r);

// The CAT band limits by index; out-of-range indices give 0.
double catMinMHz(std::int32_t index);
double catMaxMHz(std::int32_t index);

// IOTALast: seven groups of three digits, each raised to its floor. Returns true when a group was raised.
bool decodeIotaLast(const std::string& text, std::array<std::int32_t, 7>& numbers);
std::string encodeIotaLast(const std::array<std::int32_t, 7>& numbers);

// "B" anywhere gives bold, "I" anywhere italic.
void decodeFontStyle(const std::string& style, TFontSetting& font);
std::string encodeFontStyle(const TFontSetting& font);

// Each colour component times num / den.
std::int32_t shadeColor(std::int32_t color, int num, int den);
void computeDerivedColors(TSettings& s);
void computeStationRadians(TSettings& s);

struct ColorValue {
    const char* name;
    std::int32_t TColors::*field;
};
// Every colour value in the order of the colour table: text before background, row by row.
const std::vector<ColorValue>& colorValues();

// Store names of a CAT value for radio 0 or 1 ("CATport" / "CATport2").
std::string catName(const char* base, int radio);

} // namespace veluna::codec
