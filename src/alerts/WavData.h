#pragma once

// RIFF WAVE images: reading the forms that recordings come in, writing the one form this program makes.

#include "PcmSound.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

// Larger images are refused: a word or an announcement never comes near this.
constexpr std::size_t kMaxWavBytes = 32u * 1024u * 1024u;

// Decodes integer PCM of 8, 16, 24 or 32 bits and 32- or 64-bit float (also in the extensible form), any
// number of channels mixed down to mono. Nothing for anything else, or for a damaged or truncated image.
std::optional<PcmSound> decodeWav(std::string_view bytes);

// A 16-bit mono image of sound.
std::string encodeWav(const PcmSound& sound);

// The 44-byte header of a 16-bit mono image holding dataBytes of samples.
std::string wavHeader(int sampleRate, std::uint32_t dataBytes);

} // namespace veluna
