// Purge and trim while records keep arriving: every record appended during the rewrite is in the new
// archive, whether it came during the copy or at the moment the new file took the archive's place.

#include "ArchiveRewrite.h"
#include "ArchiveFile.h"
#include "ArchiveTestSupport.h"
#include "TempDir.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using namespace veluna;
using namespace veluna::testing;

namespace {

std::vector<std::string> texts(const ArchiveFile& archive) {
    std::vector<std::string> r;
    for (std::uint64_t i = 0; i < archive.recordCount(); ++i)
        r.push_back(*archive.read(i));
    return r;
}

// Drops the records that say so.
bool keepUnlessDropped(std::uint64_t, std::string_view record) {
    return record.find("drop") == std::string_view::npos;
}

} // namespace

TEST(ArchiveRewrite, RecordsAppendedDuringTheCopyAreKept) {
    TempDir dir;
    writeArchive(dir.path(), ArchiveKind::Ann, {"old 1", "old 2 drop", "old 3"});
    const ArchiveFile archive(dir.path(), ArchiveKind::Ann);
    int appended = 0;
    const auto keep = [&](std::uint64_t index, std::string_view record) {
        if (index < 3) // the receive path writes while the first records are copied
            archive.append("new " + std::to_string(++appended));
        return keepUnlessDropped(index, record);
    };
    const ArchiveRewriteResult result = rewriteArchive(archive, keep);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(texts(archive), (std::vector<std::string>{"old 1", "old 3", "new 1", "new 2", "new 3"}));
    EXPECT_EQ(result.records, 5u);
    // The backup holds the archive as it was when the new one took its place.
    const std::string bak = readBytes(archiveBackupPath(archive));
    EXPECT_EQ(bak.size(), 6 * archive.recordSize());
}

TEST(ArchiveRewrite, APurgeWhileAnotherThreadAppendsLosesNoRecord) {
    TempDir dir;
    std::vector<std::string> old;
    for (int i = 0; i < 5000; ++i)
        old.push_back(dxRecord("14025.0", "OLD" + std::to_string(i), i % 2 ? "drop" : "keep"));
    writeArchive(dir.path(), ArchiveKind::Dx, old);
    const ArchiveFile archive(dir.path(), ArchiveKind::Dx);

    constexpr int kAppends = 4000;
    std::atomic<bool> failed = false, done = false;
    // A busy node: a record every 100 microseconds.
    std::thread feed([&] {
        for (int i = 0; i < kAppends; ++i) {
            if (!archive.append("APPEND " + std::to_string(i)))
                failed = true;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        done = true;
    });
    // Purges one after the other, with the backup linked or copied, for as long as the feed runs.
    int rewrites = 0;
    bool ok = true;
    while (!done && ok) {
        const ArchiveRewriteResult result = rewriteArchive(archive, keepUnlessDropped, rewrites % 2 == 0);
        ok = result.ok;
        EXPECT_TRUE(result.ok) << result.error;
        ++rewrites;
    }
    feed.join();
    EXPECT_FALSE(failed);
    const std::vector<std::string> now = texts(archive);
    ASSERT_EQ(now.size(), 2500u + kAppends) << "after " << rewrites << " rewrites";
    for (int i = 0; i < kAppends; ++i)
        EXPECT_EQ(now[2500 + static_cast<std::size_t>(i)], "APPEND " + std::to_string(i));
}
