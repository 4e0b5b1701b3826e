#include "AdifReader.h"
#include "AdifField.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace veluna;
using namespace veluna::testing;

namespace {

TEST(GetAdifField, ReadsTheValueAfterItsTag) {
    const std::string record = "<CALL:6>DL1ABC // WORKED AT NIGHT <QSO_DATE:8:D>19750101<BAND:3>20M "
                               "<MY_CALL:5>W1AW <COMMENT:3>EU<FREQ:-3>14.0<RST_SENT:X>59<NAME:99999999999>JO"
                               "<TX_PWR:4";
    const std::pair<const char*, const char*> cases[] = {
        {"CALL", "DL1ABC"},       // text after a value is not read
        {"QSO_DATE", "19750101"}, // a tag with a type reads its length
        {"BAND", "20M"},
        {"MODE", ""},       // a field that does not occur
        {"FREQ", ""},       // a negative length
        {"RST_SENT", ""},   // a length that is no number
        {"NAME", ""},       // a length too long to be one
        {"TX_PWR", ""},     // a tag without its end
        {"COMMENT", "EU<"}, // exactly its length, whatever the bytes are
    };
    for (const auto& [name, value] : cases)
        EXPECT_EQ(GetAdifField(record, name), value) << name;
}

TEST(GetAdifField, ALengthRunningPastTheRecordGivesTheRestOfIt) {
    EXPECT_EQ(GetAdifField("<BAND:3>20M<COMMENT:200>SHORT", "COMMENT"), "SHORT");
    EXPECT_EQ(GetAdifField("<COMMENT:2000000>", "COMMENT"), "");
}

std::vector<std::string> recordsOf(const std::filesystem::path& file, bool* headerOk = nullptr) {
    AdifReader reader;
    EXPECT_TRUE(reader.open(file));
    const bool ok = reader.skipHeader();
    if (headerOk)
        *headerOk = ok;
    std::vector<std::string> records;
    std::string record;
    while (reader.nextRecord(record))
        records.push_back(record);
    return records;
}

TEST(AdifReader, DropsLineEndsAndUpperCasesWhatARealExportHolds) {
    TempDir dir;
    writeBytes(dir / "log.adi", "\xEF\xBB\xBF"
                                "Log of dl1abc\r\n<adif_ver:5>3.1.4\r\n<eoh>\r\n"
                                "<call:6>dl1abc <comment:10>two\r\nlines <eor>\r\n"
                                "  <call:4>w1aw<eor>\n<APP_LoTW_EOF>\r\n");
    bool header = false;
    EXPECT_EQ(recordsOf(dir / "log.adi", &header),
              (std::vector<std::string>{"<CALL:6>DL1ABC <COMMENT:10>TWOLINES", "<CALL:4>W1AW"}));
    EXPECT_TRUE(header);
}

TEST(AdifReader, TheHeaderRule) {
    TempDir dir;
    struct Case {
        const char* text;
        bool headerOk;
        std::vector<std::string> records;
    } cases[] = {
        // No header: the text begins with a tag (blanks and a byte-order mark before it do not count).
        {"<CALL:4>W1AW<EOR><CALL:4>K1AB<EOR>", true, {"<CALL:4>W1AW", "<CALL:4>K1AB"}},
        {"\xEF\xBB\xBF  <CALL:4>W1AW<EOR>", true, {"<CALL:4>W1AW"}},
        // A header that begins with a tag is known by its end before the first record.
        {"<ADIF_VER:5>3.1.0<EOH><CALL:4>W1AW<EOR>", true, {"<CALL:4>W1AW"}},
        // Text before the first tag needs the end of a header.
        {"Header text <CALL:4>W1AW<EOR>", false, {"HEADER TEXT <CALL:4>W1AW"}},
    };
    for (const auto& c : cases) {
        writeBytes(dir / "log.adi", c.text);
        bool header = false;
        const auto records = recordsOf(dir / "log.adi", &header);
        EXPECT_EQ(header, c.headerOk) << c.text;
        if (header) {
            EXPECT_EQ(records, c.records) << c.text;
        }
    }
}

TEST(AdifReader, CountsTheTypicalTagsOfALog) {
    EXPECT_EQ(AdifReader::typicalTagCount("<CALL:1>A<BAND:1>B<MODE:1>C<EOR>"), 3);
    EXPECT_EQ(AdifReader::typicalTagCount("<CALL:1>A<BAND:1>B<MODE:1>C<QSO_DATE:1>D<TIME_ON:1>E<EOR>"), 5);
    EXPECT_EQ(AdifReader::typicalTagCount("<CALL:1>A<BAND:1>B<MODE:1>C<QSO_DATE:1>D"), 0);
    EXPECT_EQ(AdifReader::typicalTagCount("<CALL:1>A<FREQ:1>B<EOR>"), 1);
}

// Records of every length placed across the chunk boundaries come out whole, also those longer than the
// 700 bytes a chunk used to keep: no QSO loses its beginning.
TEST(AdifReader, ARecordAcrossAChunkBoundaryIsReadWhole) {
    TempDir dir;
    for (const std::size_t length : {10u, 699u, 700u, 2000u, 40000u}) {
        const std::string value(length, 'X');
        const std::string record = "<CALL:4>W1AW<COMMENT:" + std::to_string(length) + ">" + value;
        std::string text = "<ADIF_VER:1>3<EOH>";
        std::string filler = "<CALL:4>K1AB<EOR>\r\n";
        while (text.size() + filler.size() < AdifReader::kChunkSize - 30)
            text += filler;
        text += record + "<EOR>" + record + "<EOR>";
        writeBytes(dir / "log.adi", text);
        const auto records = recordsOf(dir / "log.adi");
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ(records[records.size() - 2], record) << length;
        EXPECT_EQ(records.back(), record) << length;
    }
}

TEST(AdifReader, ATextTooLongForARecordIsDroppedAndTheReadingGoesOn) {
    TempDir dir;
    std::string text = "<CALL:4>W1AW<EOR>";
    text += std::string(AdifReader::kLongestRecord + 100000, 'Z');
    text += "<CALL:4>K1AB<EOR>";
    writeBytes(dir / "log.adi", text);
    const auto records = recordsOf(dir / "log.adi");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], "<CALL:4>W1AW");
    EXPECT_TRUE(records[1].ends_with("ZZZ<CALL:4>K1AB")) << records[1].substr(0, 40);
    EXPECT_LT(records[1].size(), AdifReader::kLongestRecord + AdifReader::kChunkSize);
}

TEST(AdifReader, AnEndOfRecordCutByTheChunkBoundaryIsFound) {
    TempDir dir;
    for (std::size_t cut = 1; cut < 5; ++cut) {
        std::string text(AdifReader::kChunkSize - cut, ' ');
        text.replace(0, 8, "<CALL:0>");
        text += "<EOR><CALL:4>W1AW<EOR>";
        writeBytes(dir / "log.adi", text);
        EXPECT_EQ(recordsOf(dir / "log.adi"), (std::vector<std::string>{"<CALL:0>", "<CALL:4>W1AW"})) << cut;
    }
}

TEST(AdifReader, AFileThatCannotBeOpenedIsSaid) {
    TempDir dir;
    AdifReader reader;
    EXPECT_FALSE(reader.open(dir / "missing.adi"));
}

} // namespace
