#include "FileChangeWatch.h"
#include "TempDir.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::string kName = "WATCHED.DAT";

// The watch reports a change a moment after it: waits for the condition for at most five seconds.
bool eventually(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool movesOn(const FileChangeWatch& watch, std::uint64_t from) {
    return eventually([&] { return watch.generation() != from; });
}

void append(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
}

std::size_t entriesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

struct Change {
    const char* what;
    bool existsAtStart;
    std::function<void(const TempDir&)> make;
};

TEST(FileChangeWatch, EachChangeOfTheFileMovesTheGenerationOn) {
    using std::filesystem::perms;
    const Change changes[] = {
        {"rewritten in place with the same size", true,
         [](const TempDir& d) { writeBytes(d / kName, "AFTER!"); }},
        {"appended to", true, [](const TempDir& d) { append(d / kName, "more"); }},
        {"truncated", true, [](const TempDir& d) { std::filesystem::resize_file(d / kName, 0); }},
        {"its time stamp set", true,
         [](const TempDir& d) {
             std::filesystem::last_write_time(d / kName, std::filesystem::file_time_type::clock::now() -
                                                             std::chrono::hours(2));
         }},
        {"its mode changed", true,
         [](const TempDir& d) { std::filesystem::permissions(d / kName, perms::owner_read); }},
        {"replaced by a rename", true,
         [](const TempDir& d) {
             writeBytes(d / "new", "other");
             std::filesystem::rename(d / "new", d / kName);
         }},
        {"removed", true, [](const TempDir& d) { std::filesystem::remove(d / kName); }},
        {"renamed away", true, [](const TempDir& d) { std::filesystem::rename(d / kName, d / "old"); }},
        {"created", false, [](const TempDir& d) { writeBytes(d / kName, "new"); }},
        {"linked in", false,
         [](const TempDir& d) {
             writeBytes(d / "elsewhere", "linked");
             std::filesystem::create_hard_link(d / "elsewhere", d / kName);
         }},
    };
    for (const Change& c : changes) {
        TempDir dir;
        if (c.existsAtStart)
            writeBytes(dir / kName, "BEFORE");
        FileChangeWatch watch(dir / kName);
        ASSERT_TRUE(watch.watching()) << c.what;
        const std::uint64_t before = watch.generation();
        c.make(dir);
        EXPECT_TRUE(movesOn(watch, before)) << c.what;
        EXPECT_TRUE(watch.watching()) << c.what;
    }
}

// A new inode under the name is watched in its turn: a write to it in place is seen as well. Each of these
// changes makes exactly one event on the name, so the later write is the only thing that can move the
// generation on again.
TEST(FileChangeWatch, AFileThatTakesTheNameIsWatchedInItsTurn) {
    const Change changes[] = {
        {"replaced by a rename", true,
         [](const TempDir& d) {
             writeBytes(d / "new", "other");
             std::filesystem::rename(d / "new", d / kName);
         }},
        {"renamed in where there was none", false,
         [](const TempDir& d) {
             writeBytes(d / "new", "other");
             std::filesystem::rename(d / "new", d / kName);
         }},
        {"linked in where there was none", false,
         [](const TempDir& d) {
             writeBytes(d / "elsewhere", "linked");
             std::filesystem::create_hard_link(d / "elsewhere", d / kName);
         }},
    };
    for (const Change& c : changes) {
        TempDir dir;
        if (c.existsAtStart)
            writeBytes(dir / kName, "BEFORE");
        FileChangeWatch watch(dir / kName);
        ASSERT_TRUE(watch.watching()) << c.what;
        const std::uint64_t before = watch.generation();
        c.make(dir);
        ASSERT_TRUE(movesOn(watch, before)) << c.what;
        const std::uint64_t replaced = watch.generation();
        append(dir / kName, " and edited");
        EXPECT_TRUE(movesOn(watch, replaced)) << c.what;
    }
}

// Writes, new files, renames and removals beside the file in the same folder (the archives live there) move
// nothing: after all of them one change of the watched file's mode moves the generation on by exactly one.
// The short pauses let the thread read the other names' events one by one, as it would have to count them.
TEST(FileChangeWatch, OnlyTheFilesOwnEventsCount) {
    TempDir dir;
    writeBytes(dir / kName, "watched");
    writeBytes(dir / "ARCHIVE.DX", "");
    std::filesystem::create_directory(dir / "sub");
    FileChangeWatch watch(dir / kName);
    ASSERT_TRUE(watch.watching());
    const std::uint64_t before = watch.generation();
    const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
    for (int i = 0; i < 5; ++i) {
        append(dir / "ARCHIVE.DX", "a record\r\n");
        writeBytes(dir / "WATCHED.DAT.tmp", "x");
        pause();
        std::filesystem::rename(dir / "WATCHED.DAT.tmp", dir / "OTHER.DAT");
        pause();
        std::filesystem::remove(dir / "OTHER.DAT");
        pause();
        writeBytes(dir / "sub" / kName, "the same name in another folder");
        pause();
    }
    std::filesystem::permissions(dir / kName, std::filesystem::perms::owner_read);
    ASSERT_TRUE(movesOn(watch, before));
    EXPECT_EQ(watch.generation(), before + 1);
}

// Where no watch can follow the file, the watch says so at once and the reader must look at the file itself.
TEST(FileChangeWatch, IsRefusedWhereItCannotFollowTheFile) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const TempDir&)> prepare;
    };
    const Case cases[] = {
        {"the folder missing", [](const TempDir& d) { return d / "missing" / kName; }},
        {"the folder a file",
         [](const TempDir& d) {
             writeBytes(d / "plain", "");
             return d / "plain" / kName;
         }},
        {"the file a symbolic link",
         [](const TempDir& d) {
             writeBytes(d / "target", "");
             std::filesystem::create_symlink("target", d / kName);
             return d / kName;
         }},
        {"no file name", [](const TempDir& d) { return d.path() / ""; }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const FileChangeWatch watch(c.prepare(dir));
        EXPECT_FALSE(watch.watching()) << c.what;
    }
}

// When the path no longer leads where the watch looks, the watch gives up and says so.
TEST(FileChangeWatch, LosesTrackWhenTheFolderGoesOrTheFileBecomesALink) {
    const Change changes[] = {
        {"the folder removed", true, [](const TempDir& d) { std::filesystem::remove_all(d / "data"); }},
        {"the folder renamed", true,
         [](const TempDir& d) { std::filesystem::rename(d / "data", d / "elsewhere"); }},
        {"the file replaced by a link", true,
         [](const TempDir& d) {
             writeBytes(d / "target", "");
             std::filesystem::create_symlink(d / "target", d / "data" / "link");
             std::filesystem::rename(d / "data" / "link", d / "data" / kName);
         }},
    };
    for (const Change& c : changes) {
        TempDir dir;
        std::filesystem::create_directory(dir / "data");
        writeBytes(dir / "data" / kName, "BEFORE");
        FileChangeWatch watch(dir / "data" / kName);
        ASSERT_TRUE(watch.watching()) << c.what;
        const std::uint64_t before = watch.generation();
        c.make(dir);
        EXPECT_TRUE(eventually([&] { return !watch.watching(); })) << c.what;
        EXPECT_NE(watch.generation(), before) << c.what;
    }
}

// The thread sleeps until an event comes; the destructor wakes and ends it at once, although the file never
// changed, and nothing of the watch stays behind: no thread, no descriptor.
TEST(FileChangeWatch, EndsItsThreadAndClosesItsDescriptorsWhenDestroyed) {
    TempDir dir;
    writeBytes(dir / kName, "never changed");
    const std::size_t threads = entriesIn("/proc/self/task");
    const std::size_t descriptors = entriesIn("/proc/self/fd");
    {
        const FileChangeWatch watch(dir / kName);
        ASSERT_TRUE(watch.watching());
        EXPECT_EQ(entriesIn("/proc/self/task"), threads + 1);
    }
    EXPECT_EQ(entriesIn("/proc/self/task"), threads);
    EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);

    // Many in a row: no destruction may wait for anything (an event, a time-out). The thread that destroys
    // them shares nothing with this test's frame, so that a hung destructor fails the test instead of
    // hanging.
    auto watched = std::make_shared<TempDir>();
    writeBytes(*watched / kName, "never changed");
    auto finished = std::make_shared<std::promise<bool>>();
    auto done = finished->get_future();
    std::thread([watched, finished] {
        bool allWatched = true;
        for (int i = 0; i < 50; ++i) {
            const FileChangeWatch watch(*watched / kName);
            allWatched = allWatched && watch.watching();
        }
        finished->set_value(allWatched);
    }).detach();
    ASSERT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(done.get());
}

} // namespace
