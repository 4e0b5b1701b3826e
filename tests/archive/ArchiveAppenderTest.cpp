// Records kept in memory on their way to the archives and written together.

#include "ArchiveAppender.h"
#include "ArchiveRewrite.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;
using namespace std::chrono_literals;

namespace {

// One record to archive: the archive it goes to and its text, which may be empty, longer than a
// record holds, or contain a NUL.
struct Record {
    ArchiveKind kind;
    std::string text;
};

// The records of a busy minute: every archive, a text longer than its record, a text with a NUL byte.
const std::vector<Record> kRecords = {
    {ArchiveKind::Dx, "  14025.0 DL1ABC     12-Dec-26 1234Z CQ DX                         <W3LPL>"},
    {ArchiveKind::Ann, "12-Dec-26 1234Z F5AB      hello all"},
    {ArchiveKind::Dx, std::string(95, 'x')},
    {ArchiveKind::Wwv, "WWV de W1AW <18>:   SFI=160, A=8, K=2"},
    {ArchiveKind::Chat, "12-Dec-26 1234Z F5AB      CONTEST    " + std::string(200, 'c')},
    {ArchiveKind::Talk, std::string("with\0nul", 8)},
    {ArchiveKind::Dx, ""},
};

// Each test starts with every archive file made by checkArchivesAtStartup, so appends have files
// to go to; a returned value would be the startup error text.
class ArchiveAppenderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(checkArchivesAtStartup(dir.path()).has_value()); }

    TempDir dir;
    std::chrono::steady_clock::time_point now{};
    // The appender reads time only through this clock, so a test moves time forward by adding to
    // now and in no other way.
    ArchiveAppender::SteadyClock clock = [this] { return now; };

    // Gives an empty string for an archive that has no file, so comparisons also work where a file
    // was never created.
    std::string bytes(ArchiveKind kind) {
        const auto file = ArchiveFile(dir.path(), kind).path();
        return std::filesystem::exists(file) ? readBytes(file) : std::string();
    }
};

// The appender's folder is compared byte for byte with a second folder filled by
// ArchiveFile::append one record at a time; the appender leaves scope before the comparison, so
// its destructor must have written whatever was still waiting.
TEST_F(ArchiveAppenderTest, TheFilesHoldTheBytesOfRecordsAppendedOneByOne) {
    // Not passed through checkArchivesAtStartup; its files come into being below when the partial
    // record is written.
    TempDir one;
    // Each archive starts with a record cut short by a crash: it is written over, as by a single append.
    for (ArchiveKind kind : kArchiveKinds) {
        writeBytes(ArchiveFile(dir.path(), kind).path(), "partial");
        writeBytes(ArchiveFile(one.path(), kind).path(), "partial");
    }
    {
        ArchiveAppender appender(dir.path(), clock);
        for (const Record& r : kRecords) {
            appender.append(r.kind, r.text);
            ASSERT_TRUE(ArchiveFile(one.path(), r.kind).append(r.text));
        }
    }
    for (ArchiveKind kind : kArchiveKinds)
        EXPECT_EQ(bytes(kind), readBytes(ArchiveFile(one.path(), kind).path())) << archiveBaseName(kind);
    // kRecords holds three DX records, the empty text among them, so an empty text still counts as
    // a record.
    EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Dx).recordCount(), 3u);
}

// Time stands at 0, 100 and 500 ms after the first append: the first two records wait, the third
// comes half a second after the first and all three are written together; the fourth, 10 ms later,
// starts a new wait.
TEST_F(ArchiveAppenderTest, RecordsWaitUntilTheyAreDue) {
    struct Step {
        const char* what;
        std::chrono::milliseconds advance; // before the record is appended
        std::uint64_t written;             // DX records in the file after the append
    };
    const Step steps[] = {
        {"first record waits", 0ms, 0},
        {"a moment later", 100ms, 0},
        {"the first has waited half a second", 400ms, 3},
        {"a new wait begins", 10ms, 3},
    };
    ArchiveAppender appender(dir.path(), clock);
    int waits = 0;
    appender.setOnWaiting([&] { ++waits; });
    for (const Step& s : steps) {
        now += s.advance;
        appender.append(ArchiveKind::Dx, s.what);
        EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Dx).recordCount(), s.written) << s.what;
    }
    EXPECT_EQ(waits, 2); // the owner was asked for a flush at each new wait
    EXPECT_TRUE(appender.waiting());
    appender.flush();
    EXPECT_FALSE(appender.waiting());
    // Index 3 is the fourth DX record, which reaches the file only through flush.
    EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Dx).read(3), "a new wait begins");
}

// Time never moves here, so only the number of waiting records can make the appender write; even i
// go to TALK, odd i to DX.
TEST_F(ArchiveAppenderTest, ManyWaitingRecordsAreWrittenAtOnceAndMemoryStaysBounded) {
    ArchiveAppender appender(dir.path(), clock);
    const std::size_t total = 10 * ArchiveAppender::kMostWaiting + 7;
    for (std::size_t i = 0; i < total; ++i) {
        appender.append(i % 2 ? ArchiveKind::Dx : ArchiveKind::Talk, "spot " + std::to_string(i));
        const auto inFiles = ArchiveFile(dir.path(), ArchiveKind::Dx).recordCount() +
                             ArchiveFile(dir.path(), ArchiveKind::Talk).recordCount();
        // Appended minus written is the number still held in memory, which must stay below
        // kMostWaiting after every append.
        ASSERT_LT(i + 1 - inFiles, ArchiveAppender::kMostWaiting) << i;
    }
    appender.flush();
    // total is odd, so DX gets the odd indices 1 to total - 2, total / 2 records in all; the last,
    // total - 2, sits at index total / 2 - 1.
    EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Dx).read(total / 2 - 1),
              "spot " + std::to_string(total - 2));
}

// "new 1" is still waiting when rewriteArchive replaces the file and drops record 1, "old 2"; both
// waiting records must land after the kept old ones in the new file.
TEST_F(ArchiveAppenderTest, RecordsWaitingDuringAPurgeGoIntoTheNewArchive) {
    ArchiveFile archive(dir.path(), ArchiveKind::Dx);
    for (const char* text : {"old 1", "old 2", "old 3"})
        ASSERT_TRUE(archive.append(text));
    ArchiveAppender appender(dir.path(), clock);
    appender.append(ArchiveKind::Dx, "new 1");
    const auto purged =
        rewriteArchive(archive, [](std::uint64_t index, std::string_view) { return index != 1; });
    ASSERT_TRUE(purged.ok) << purged.error;
    appender.append(ArchiveKind::Dx, "new 2");
    appender.flush();
    std::vector<std::string> texts;
    for (std::uint64_t i = 0; i < archive.recordCount(); ++i)
        texts.push_back(archive.read(i).value_or("?"));
    EXPECT_EQ(texts, (std::vector<std::string>{"old 1", "old 3", "new 1", "new 2"}));
    // A second ArchiveFile opened on the same path sees the same four records.
    EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Dx).recordCount(), 4u);
}

// A folder stands at the ANN archive's path, so its record cannot be written; the DX record is
// still written when the appender is destroyed, and the folder is left in place.
TEST_F(ArchiveAppenderTest, AnArchiveThatCannotBeWrittenLosesItsRecordsAndNoOther) {
    std::filesystem::remove(ArchiveFile(dir.path(), ArchiveKind::Ann).path());
    std::filesystem::create_directory(ArchiveFile(dir.path(), ArchiveKind::Ann).path());
    {
        ArchiveAppender appender(dir.path(), clock);
        appender.append(ArchiveKind::Ann, "lost");
        appender.append(ArchiveKind::Dx, "kept");
    }
    EXPECT_EQ(ArchiveFile(dir.path(), ArchiveKind::Dx).read(0), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(ArchiveFile(dir.path(), ArchiveKind::Ann).path()));
}

} // namespace
