#pragma once

// The 16 custom colours of the colour picker as the settings hold them: "ColorA=00FF8000", the letter of
// the slot, then the colour 0x00BBGGRR in eight hexadecimal digits; FFFFFFFF marks an empty slot.

#include <cstdint>
#include <optional>
#include <string>

namespace veluna {

constexpr int kCustomColorSlots = 16;

// The colour of a slot's text; none for an empty slot or a text that holds no colour.
std::optional<std::int32_t> customColorOfText(const std::string& text);
// The text of slot (0..15) holding color.
std::string customColorText(int slot, std::int32_t color);

} // namespace veluna
