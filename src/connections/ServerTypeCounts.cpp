/*
 * Counts directory records in one slot per listed letter plus a final slot for every other letter.
 * From these counts it derives the row colours and the pie slices.
 */
#include "ServerTypeCounts.h"

#include <algorithm>

namespace veluna {

namespace {

// 0xRRGGBB as the program's 0x00BBGGRR.
constexpr std::int32_t fromRgb(std::uint32_t rgb) {
    // Swaps the red and blue bytes; green stays in place.
    return static_cast<std::int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

constexpr std::int32_t kWhite = fromRgb(0xFFFFFF);
constexpr std::int32_t kSilver = fromRgb(0xC0C0C0);

} // namespace

std::size_t ServerTypeCounts::slot(char serverType) {
    // For a letter not listed, find returns end(), whose index 7 is the unknown slot: 'X' gives 7,
    // 'N' gives 2.
    const auto* at = std::find(kLetters.begin(), kLetters.end(), serverType);
    return static_cast<std::size_t>(at - kLetters.begin());
}

std::int32_t ServerTypeCounts::rowColour(char serverType) {
    switch (serverType) {
    case 'A':
        return fromRgb(0xFFD0D0);
    case 'C':
        return fromRgb(0xA6DDE4);
    case 'N':
        return fromRgb(0x88FB80);
    case 'S':
        return fromRgb(0xFFFFA0);
    case 'P':
        return fromRgb(0xF9E068);
    case 'U':
        return fromRgb(0xA6CAF0);
    case 'W':
        return fromRgb(0xD6CBED);
    default:
        return kWhite;
    }
}

std::vector<ServerTypeSlice> ServerTypeCounts::pieSlices() const {
    // P, U and W share the Divers slice, so their own colours appear only on rows.
    std::vector<ServerTypeSlice> slices = {
        {"Unknown", unknown(), kWhite},
        {"Divers", divers(), kSilver},
        {"DxNet", count('N'), rowColour('N')},
        {"clx", count('C'), rowColour('C')},
        {"AR-Cluster", count('A'), rowColour('A')},
        {"DXSpider", count('S'), rowColour('S')},
    };
    // stable_sort keeps the listed order among equal counts; with every count 0, Unknown stays
    // first.
    std::stable_sort(slices.begin(), slices.end(),
                     [](const ServerTypeSlice& a, const ServerTypeSlice& b) { return a.count < b.count; });
    return slices;
}

} // namespace veluna
