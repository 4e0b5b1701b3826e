#include "DxccFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

std::string fixture(const std::string& name) {
    return readBytes(std::filesystem::path(VELUNA_FIXTURES) / "awards" / name);
}

std::string letters(const DxccLetters& l) {
    return std::string(l.begin(), l.end());
}

} // namespace

TEST(DxccFile, AFileWithoutLotwBytesLoadsEveryLotwLetterAsNotWorked) {
    const auto recs = DxccFile::decode(fixture("DXCC-NOLOTW.DAT"));
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(recs[0].Prefix, "K   ");
    EXPECT_EQ(recs[0].Name, "United States       ");
    // Bytes 24-36 are CW .. 6 m; the display order then puts 2 m (byte 38, blank here) before SAT (byte 37).
    EXPECT_EQ(letters(recs[0].Paper), "CWc-W-CCW-CW--C");
    EXPECT_EQ(letters(recs[1].Paper), "CC--W--------W-");
    EXPECT_EQ(letters(recs[2].Paper), "W--------------");
    for (const auto& r : recs)
        EXPECT_EQ(letters(r.Lotw), "---------------");
}

TEST(DxccFile, OneRecordWithLotwBytesMakesEveryRecordDecode) {
    std::string bytes = fixture("DXCC-NOLOTW.DAT");
    bytes[44 + 39] = 0x01; // DL: LoTW CW worked
    const auto recs = DxccFile::decode(bytes);
    ASSERT_EQ(recs.size(), 3u);
    EXPECT_EQ(letters(recs[1].Lotw), "W----C---C----C");
    // The blank bytes of the other records are now codes: 0x20 is code 2 in bits 4-5.
    EXPECT_EQ(letters(recs[0].Lotw), "--C--C---C----C");
}

TEST(DxccFile, EachColumnHasItsOwnPlaceInTheFile) {
    struct Case {
        DxccColumn column;
        std::size_t paperByte;
        std::size_t lotwByte;
        int shift;
    };
    const Case cases[] = {
        {dcCW, 24, 39, 0}, {dcSSB, 25, 39, 2}, {dcDI, 26, 39, 4}, {dc160, 27, 40, 0}, {dc80, 28, 40, 2},
        {dc40, 29, 40, 4}, {dc30, 30, 40, 6},  {dc20, 31, 41, 0}, {dc17, 32, 41, 2},  {dc15, 33, 41, 4},
        {dc12, 34, 41, 6}, {dc10, 35, 42, 0},  {dc6, 36, 42, 2},  {dcSAT, 37, 42, 4}, {dc2, 38, 42, 6},
    };
    for (const auto& c : cases) {
        TDxccRec rec{"VK9X", "Christmas I."};
        rec.Paper[c.column] = 'C';
        rec.Lotw[c.column] = 'A';
        const std::string bytes = DxccFile::encodeRecord(rec);
        ASSERT_EQ(bytes.size(), DxccFile::kRecordSize);
        for (std::size_t b = 24; b <= 38; ++b)
            EXPECT_EQ(bytes[b], b == c.paperByte ? 'C' : '-') << "column " << c.column << " byte " << b;
        for (std::size_t b = 39; b <= 42; ++b)
            EXPECT_EQ(static_cast<unsigned char>(bytes[b]), b == c.lotwByte ? 3 << c.shift : 0)
                << "column " << c.column << " byte " << b;
        EXPECT_EQ(bytes[43], ' ');
        const auto back = DxccFile::decode(bytes);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].Paper, rec.Paper);
        EXPECT_EQ(back[0].Lotw, rec.Lotw);
    }
}

TEST(DxccFile, LotwLettersWhoseCodesAreFourBlanksSurviveASaveAndLoad) {
    // DI, 40 m, 15 m and SAT confirmed: each is code 2 in bits 4-5 of its byte, 0x20, a blank.
    std::vector<TDxccRec> recs(2, TDxccRec{"FO", "French Polynesia"});
    for (auto& rec : recs)
        for (DxccColumn c : {dcDI, dc40, dc15, dcSAT})
            rec.Lotw[c] = 'C';
    const std::string bytes = DxccFile::encode(recs);
    EXPECT_NE(bytes.substr(39, 4), "    ");
    EXPECT_NE(bytes.substr(44 + 39, 4), "    ");
    for (const auto& back : DxccFile::decode(bytes))
        EXPECT_EQ(letters(back.Lotw), "--C--C---C----C");
    // The mark changes nothing for a reader of the two-bit codes, and is written again as read.
    EXPECT_EQ(DxccFile::encode(DxccFile::decode(bytes)), bytes);
}

TEST(DxccFile, SavingNormalisesLettersPrefixAndName) {
    TDxccRec rec{"3D2R", "Rotuma Island and a name too long"};
    rec.Paper[dcCW] = 'c';
    rec.Paper[dcSSB] = 'w';
    rec.Lotw = {'A', 'C', 'W', 'X', '-', 'c', 'a', 'w', ' ', 'C', 'C', 'C', 'C', 'W', 'A'};
    const std::string bytes = DxccFile::encodeRecord(rec);
    EXPECT_EQ(bytes.substr(0, 24), "3D2RRotuma Island and a ");
    EXPECT_EQ(bytes.substr(24, 2), "CW");
    const auto back = DxccFile::decode(bytes)[0];
    // Only A, C and W (either case) survive in the LoTW half; anything else comes back as '-'.
    EXPECT_EQ(letters(back.Lotw), "ACW--CAW-CCCCWA");
    EXPECT_EQ(back.Paper[dcCW], 'C');
}

TEST(DxccFile, AShortPrefixIsBlankFilledAndAnIncompleteTailIsNotRead) {
    TDxccRec rec{"K", "USA"};
    const std::string bytes = DxccFile::encodeRecord(rec) + "JA  Jap";
    const auto recs = DxccFile::decode(bytes);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].Prefix, "K   ");
    EXPECT_EQ(recs[0].Name, "USA                 ");
}
