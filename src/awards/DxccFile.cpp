#include "DxccFile.h"

namespace veluna {

namespace {

constexpr std::size_t kPaperAt = 24; // CW .. 6 m, 13 letters
constexpr std::size_t kSatAt = 37;
constexpr std::size_t kTwoMetreAt = 38;
constexpr std::size_t kLotwAt = 39; // four bytes
constexpr std::size_t kLotwBytes = 4;
constexpr char kLotwEraBit = 0x40; // in the unused top bits of the first LoTW byte

// The column held by each two-bit slot of the four LoTW bytes; -1 for the unused top bits of the first.
constexpr int kLotwSlots[kLotwBytes][4] = {
    {dcCW, dcSSB, dcDI, -1},
    {dc160, dc80, dc40, dc30},
    {dc20, dc17, dc15, dc12},
    {dc10, dc6, dcSAT, dc2},
};

std::string fitted(std::string_view text, std::size_t width) {
    std::string r(text.substr(0, width));
    r.resize(width, ' ');
    return r;
}

} // namespace

std::vector<TDxccRec> DxccFile::decode(std::string_view bytes) {
    std::vector<TDxccRec> records;
    bool anyLotw = false;
    for (std::size_t at = 0; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        const std::string_view r = bytes.substr(at, kRecordSize);
        TDxccRec rec;
        rec.Prefix = std::string(r.substr(0, kDxccPrefixLength));
        rec.Name = std::string(r.substr(kDxccPrefixLength, kDxccNameLength));
        for (int c = dcCW; c <= dc6; ++c)
            rec.Paper[c] = r[kPaperAt + c];
        rec.Paper[dc2] = r[kTwoMetreAt] == ' ' ? kNotWorked : r[kTwoMetreAt];
        rec.Paper[dcSAT] = r[kSatAt];
        if (r.substr(kLotwAt, kLotwBytes) != "    ")
            anyLotw = true;
        records.push_back(rec);
    }
    if (!anyLotw)
        return records;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string_view r = bytes.substr(i * kRecordSize, kRecordSize);
        for (std::size_t b = 0; b < kLotwBytes; ++b) {
            const auto byte = static_cast<unsigned char>(r[kLotwAt + b]);
            for (int slot = 0; slot < 4; ++slot)
                if (kLotwSlots[b][slot] >= 0)
                    records[i].Lotw[kLotwSlots[b][slot]] = lotwLetter(byte >> (2 * slot));
        }
    }
    return records;
}

std::string DxccFile::encodeRecord(const TDxccRec& rec) {
    std::string r = fitted(rec.Prefix, kDxccPrefixLength) + fitted(rec.Name, kDxccNameLength);
    for (int c = dcCW; c <= dc6; ++c)
        r += upperChar(rec.Paper[c]);
    r += upperChar(rec.Paper[dcSAT]);
    r += upperChar(rec.Paper[dc2]);
    for (const auto& slots : kLotwSlots) {
        int byte = 0;
        for (int slot = 0; slot < 4; ++slot)
            if (slots[slot] >= 0)
                byte |= lotwCode(rec.Lotw[slots[slot]]) << (2 * slot);
        r += static_cast<char>(byte);
    }
    // DI, 40 m, 15 m and SAT confirmed and nothing else gives four blanks, which would read as a file from
    // before LoTW credits and lose every letter at the next load. The unused top bits of the first byte tell
    // the two apart; readers take only the two-bit codes.
    if (r.compare(kLotwAt, kLotwBytes, "    ") == 0)
        r[kLotwAt] = static_cast<char>(r[kLotwAt] | kLotwEraBit);
    r += ' ';
    return r;
}

std::string DxccFile::encode(const std::vector<TDxccRec>& records) {
    std::string bytes;
    bytes.reserve(records.size() * kRecordSize);
    for (const auto& rec : records)
        bytes += encodeRecord(rec);
    return bytes;
}

} // namespace veluna
