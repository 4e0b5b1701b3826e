/*
 * Tests the 53-byte node directory record and the files made of such records. In each record a
 * length byte comes before a fixed field: 10 bytes for the name, 30 for the host and 5 for the
 * port, and five reserved bytes at offset 48 default to spaces. TelnetFile decodes a file into
 * records and skips empty and trailing partial ones, and encode writes them back. The same class
 * also tells an older file of 43-byte records from a current one, using the byte at offset 43 and
 * the file size, and converts the older records into current ones.
 */
#include "TelnetFile.h"
#include "NodeDirectoryTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

TEST(TTelnetRec, FieldsAreCutAndLengthBytesKeptWithinTheirFields) {
    TTelnetRec rec;
    // Texts longer than their fields are cut: the name to 10, the host to 30 and the port to 5
    // characters.
    rec.setName("ABCDEFGHIJKL");
    rec.setHost(std::string(40, 'h'));
    rec.setPort("1234567");
    EXPECT_EQ(rec.name(), "ABCDEFGHIJ");
    EXPECT_EQ(rec.host(), std::string(30, 'h'));
    EXPECT_EQ(rec.port(), "12345");
    // A shorter text leaves nothing of the longer one behind it.
    rec.setName("AB");
    // Length byte 2, then "AB", then eight zero bytes: the ten-byte field keeps nothing of
    // "ABCDEFGHIJ".
    EXPECT_EQ(rec.bytes().substr(0, 11), std::string("\x02"
                                                     "AB") +
                                             std::string(8, '\0'));

    // A length byte beyond its field (a damaged file) reads as the whole field, nothing of the next one.
    std::string bytes(TTelnetRec::kSize, 'x');
    // The length bytes sit at offsets 0, 11 and 42, before fields of 10, 30 and 5 bytes. The
    // values 200, 31 and 6 each exceed their field and read as 10, 30 and 5.
    bytes[0] = char(200);
    bytes[11] = char(31);
    bytes[42] = char(6);
    const auto damaged = TTelnetRec::fromBytes(bytes);
    EXPECT_EQ(damaged.name(), std::string(10, 'x'));
    EXPECT_EQ(damaged.host(), std::string(30, 'x'));
    EXPECT_EQ(damaged.port(), std::string(5, 'x'));
}

TEST(TTelnetRec, ANewRecordIsEmptyWithBlankTypeAndReservedBytes) {
    const TTelnetRec rec;
    EXPECT_TRUE(rec.isEmpty());
    EXPECT_EQ(rec.serverType(), ' ');
    // The five bytes from offset 48 are spaces in a new record.
    EXPECT_EQ(rec.bytes().substr(48), "     ");
    // A port alone makes a record non-empty.
    EXPECT_FALSE(node("", "", "23").isEmpty());
}

TEST(TelnetFile, DecodeSkipsEmptyRecordsAndAPartialRecordAtTheEnd) {
    // The 14 bytes of "partial record" are fewer than one 53-byte record and are dropped.
    const std::string bytes = readBytes(fixture("odd-records.DAT")) + "partial record";
    const auto records = TelnetFile::decode(bytes);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].port(), "23");
    EXPECT_EQ(records[1].name(), "W1AW");
    // Worked: encoding gives bytes 0 to 52 and 106 onward, so the fixture's second record, bytes
    // 53 to 105, is the empty one that decode skipped.
    EXPECT_EQ(TelnetFile::encode(records), readBytes(fixture("odd-records.DAT")).substr(0, 53) +
                                               readBytes(fixture("odd-records.DAT")).substr(106));
}

TEST(TelnetFile, FormIsToldByTheByteAtOffset43AndByTheFileSize) {
    const auto current = [](const std::string& port) {
        return std::string(node("N", "h.example", port).bytes());
    };
    // An older record is 43 bytes, so offset 43 holds the second older record's name length byte,
    // while in the current form it is the first port byte. Sizes 43, 86 and 430 are whole older
    // records, and 106 is two current ones.
    std::string older(86, '\0');
    struct Case {
        const char* what;
        std::string head;
        std::uintmax_t size;
        bool older;
    };
    const auto withByte43 = [](std::string head, char c) {
        head[43] = c;
        return head;
    };
    const Case cases[] = {
        {"current form, first port 8000", current("8000") + "xx", 106, false},
        {"current form, first port empty", current("") + "xx", 106, false},
        {"second older name of 2 letters", withByte43(older, 2), 86, true},
        {"second older name of 14 letters", withByte43(older, 14), 430, true},
        {"byte 15", withByte43(older, 15), 106, false},
        {"byte 1 in a file of whole current records", withByte43(older, 1), 106, false},
        {"second older name of 1 letter", withByte43(older, 1), 86, true},
        {"a single older record", std::string(43, 'a'), 43, true},
        {"an empty file", "", 0, false},
        {"a damaged short file", std::string(20, 'a'), 20, false},
    };
    // Only the first kHeadSize bytes of each head are passed, together with the file size.
    for (const auto& c : cases)
        EXPECT_EQ(TelnetFile::isOlderForm(c.head.substr(0, TelnetFile::kHeadSize), c.size), c.older)
            << c.what;
}

TEST(TelnetFile, OlderRecordsConvertWithTheirTextsAndAnUnknownType) {
    const std::string converted = TelnetFile::convertOlderForm(readBytes(fixture("older-form.DAT")));
    // The older fixture becomes two current records of 53 bytes each.
    ASSERT_EQ(converted.size(), 2 * TTelnetRec::kSize);
    const auto first = TTelnetRec::fromBytes(converted.substr(0, 53));
    const auto second = TTelnetRec::fromBytes(converted.substr(53));
    EXPECT_EQ(first.name(), "DB0SUE-7");
    EXPECT_EQ(first.host(), "db0sue.de");
    EXPECT_EQ(first.port(), "8000");
    EXPECT_EQ(second.name(), "ON0DXK");
    // The older host field holds 25 characters, and all of them survive in the 30-byte current
    // field.
    EXPECT_EQ(second.host(), "on0dxk.dyndns.org.example"); // all 25 characters
    EXPECT_EQ(second.port(), "8000");
    for (const auto& rec : {first, second})
        EXPECT_EQ(rec.bytes().substr(48), "     ");

    // A damaged length byte takes no more than its older field.
    std::string damaged = readBytes(fixture("older-single.DAT"));
    // Offset 11 is the older host's length byte. 29 exceeds the 25-byte older field, so only the
    // 25 bytes from offset 12 are taken.
    damaged[11] = char(29);
    EXPECT_EQ(TTelnetRec::fromBytes(TelnetFile::convertOlderForm(damaged)).host(), damaged.substr(12, 25));
}
