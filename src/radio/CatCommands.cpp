/*
 * Builds the byte-exact mode, frequency and CAT on/off commands for each transceiver type from a
 * TransceiverType, a CatMode or CatFrequency and, for Icom, the CI-V address. The binary families
 * take their frequency as digit pairs from CatFrequency::packed, in a digit order that differs by
 * family, and the text families take hertz, hertz11 or megahertz. An empty string means no
 * command, and Icom commands are empty for an address outside 0x00..0x7F.
 */
#include "CatCommands.h"

#include <cstdio>

namespace veluna {

namespace {

// Places of the frequency digits (see CatFrequency::digit).
constexpr int G = 6, H = 5, T = 4, M = 3, C = 2, D = 1, K = 0, h = -1, d = -2, u = -3;

// Turns a list of ints into raw bytes, one char per value, so a command can mix constant bytes
// with the int CI-V address.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

} // namespace

std::string civAddressText(std::int32_t address) {
    // Negative addresses are shown in decimal, others as 0x with at least two upper-case hex
    // digits: 92 gives "0x5C", 300 gives "0x12C".
    if (address < 0)
        return std::to_string(address);
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(address));
    return text;
}

std::string invalidCivAddressText(std::int32_t address) {
    return "the CI-V address " + civAddressText(address) + " is outside the addresses VELUNA sends to (" +
           civAddressText(0) + " to " + civAddressText(kHighestCivAddress) + ")";
}

TransceiverType transceiverType(std::int32_t stored) {
    return stored >= 0 && stored <= 7 ? static_cast<TransceiverType>(stored) : TransceiverType::None;
}

std::string CatModeCommand(TransceiverType type, CatMode mode, std::int32_t civ) {
    if (mode == CatMode::None)
        return {};
    // index picks the entry in CW, LSB, USB order from the three-entry tables below; None has
    // already returned, so 2 means USB.
    const int index = mode == CatMode::Cw ? 0 : mode == CatMode::Lsb ? 1 : 2;
    switch (type) {
    case TransceiverType::Kenwood:
        return std::string("MD") + "312"[index] + ";";
    case TransceiverType::YaesuFt847:
    case TransceiverType::YaesuFt817:
        return bytes({"\x02\x00\x01"[index], 0x00, 0x00, 0x00, 0x07});
    case TransceiverType::YaesuFt990:
        return bytes({0x00, 0x00, 0x00, "\x02\x00\x01"[index], 0x0C});
    case TransceiverType::Icom:
        if (!validCivAddress(civ))
            return {};
        return bytes({0xFE, 0xFE, civ, 0xE0, 0x06, "\x03\x00\x01"[index], 0xFD});
    case TransceiverType::TenTec:
        return std::string("*RMM") + "210"[index] + "\r";
    case TransceiverType::Rigctld:
        // Passband 0: the radio's normal filter for the mode.
        return std::string("M ") + (index == 0 ? "CW" : index == 1 ? "LSB" : "USB") + " 0\n";
    case TransceiverType::None:
        break;
    }
    return {};
}

std::string CatFrequencyCommand(TransceiverType type, const CatFrequency& f, std::int32_t civ) {
    switch (type) {
    case TransceiverType::Kenwood:
        return "FA" + f.hertz11() + ";";
    case TransceiverType::YaesuFt847:
    case TransceiverType::YaesuFt817:
        // Most significant digits first, from 100 MHz down to 10 Hz: 14025.0 kHz gives 0x01, 0x40,
        // 0x25, 0x00, and the 1 Hz digit is not sent.
        return {f.packed(H, T), f.packed(M, C), f.packed(D, K), f.packed(h, d), '\x01'};
    case TransceiverType::YaesuFt990:
        // The same four digit pairs as the FT-847 family, in reverse order.
        return {f.packed(h, d), f.packed(D, K), f.packed(M, C), f.packed(H, T), '\x0A'};
    case TransceiverType::Icom: {
        if (!validCivAddress(civ))
            return {};
        std::string s = bytes({0xFE, 0xFE, civ, 0xE0, 0x05});
        // Least significant pair first: 14025.0 kHz gives 0x00, 0x50, 0x02, 0x14, then 0x00 for
        // the 1 GHz and 100 MHz digits at other addresses.
        s += {f.packed(d, u), f.packed(K, h), f.packed(C, D), f.packed(T, M)};
        // The oldest radios at address 04 take four frequency bytes.
        if (civ != 0x04)
            s += f.packed(G, H);
        return s + '\xFD';
    }
    case TransceiverType::TenTec:
        return "*AF" + f.megahertz() + "\r";
    case TransceiverType::Rigctld:
        return "F " + f.hertz() + "\n";
    case TransceiverType::None:
        break;
    }
    return {};
}

std::string CatOnCommand() {
    return std::string(5, '\0');
}

std::string CatOffCommand() {
    return std::string(4, '\0') + '\x80';
}

} // namespace veluna
