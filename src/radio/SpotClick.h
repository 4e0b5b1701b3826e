#pragma once

// What a right click on a spot line does, by the horizontal position of the click. The window measures the
// four sample texts in its grid's current font and passes their widths; the columns of a spot line as
// received fall between them.

#include <array>
#include <string>
#include <string_view>

namespace veluna {

// The sample texts whose rendered widths divide a spot line: before the spotter, after the spotter, after
// the frequency, after the DX callsign.
inline constexpr std::array<const char*, 4> kSpotClickSamples = {
    "DX de", "DX de KORVEN:", "DX de KORVEN:    18082.0 ", "DX de KORVEN:     7079.5  ZZ9ZZZ/9/Z   "};

enum class SpotClickAction { None, SpotterCountry, Tune, DxCountry };

struct SpotClick {
    SpotClickAction action = SpotClickAction::None;
    std::string callsign; // of the two country actions: the callsign whose country the window shows
};

// The action for a click at x (pixels from the cell's left edge) on a cell showing cellText. widths are
// those of kSpotClickSamples in order. Cells without "DX de " are not spot lines; the frequency tunes only
// when radioConfigured (a transceiver type is set for radio 1 or 2).
SpotClick spotClickAction(std::string_view cellText, int x, const std::array<int, 4>& widths,
                          bool radioConfigured);

} // namespace veluna
