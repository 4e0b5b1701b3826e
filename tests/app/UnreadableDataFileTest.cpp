// Every reader of a data file, given a folder, a FIFO or a file whose reading fails in the file's place: it
// neither throws nor waits, leaves the thing as it found it, and says what it could not read where it has a
// way to say it.

#include "AdifReader.h"
#include "CountryFileScan.h"
#include "CountryPrefixList.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "LotwUserList.h"
#include "NodeDirectory.h"
#include "NodeDirectoryFile.h"
#include "RecordingNotifier.h"
#include "ScriptFolder.h"
#include "SoundSet.h"
#include "TempDir.h"
#include "connections/LinkRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;
namespace fs = std::filesystem;

namespace {

// ReadError: a link to /proc/self/mem, a regular file whose first read fails with an I/O error.
enum class Thing { Folder, Fifo, ReadError };
constexpr Thing kThings[] = {Thing::Folder, Thing::Fifo, Thing::ReadError};

const char* nameOf(Thing thing) {
    switch (thing) {
    case Thing::Folder:
        return "folder";
    case Thing::Fifo:
        return "FIFO";
    case Thing::ReadError:
        return "file that fails to read";
    }
    return "?";
}

// The reason the readers give for each thing.
std::string reasonFor(Thing thing) {
    switch (thing) {
    case Thing::Folder:
        return "it is a folder";
    case Thing::Fifo:
        return "it is not a regular file";
    case Thing::ReadError:
        return "Input/output error";
    }
    return "?";
}

void make(const fs::path& at, Thing thing) {
    fs::create_directories(at.parent_path());
    switch (thing) {
    case Thing::Folder:
        fs::create_directory(at);
        writeBytes(at / "inside", "kept");
        break;
    case Thing::Fifo:
        ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        break;
    case Thing::ReadError:
        fs::create_symlink("/proc/self/mem", at);
        break;
    }
}

bool leftAsItWas(const fs::path& at, Thing thing) {
    const auto status = fs::symlink_status(at);
    switch (thing) {
    case Thing::Folder:
        return fs::is_directory(status) && readBytes(at / "inside") == "kept";
    case Thing::Fifo:
        return fs::is_fifo(status);
    case Thing::ReadError:
        return fs::is_symlink(status) && fs::read_symlink(at) == "/proc/self/mem";
    }
    return false;
}

std::string joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& t : texts)
        all += (all.empty() ? "" : " | ") + t;
    return all;
}

TEST(UnreadableDataFile, EveryReaderRefusesWhatItCannotReadWithoutThrowingOrWaiting) {
    // place: the file's name in the data folder. read: runs the reader on the data folder and tells what
    // came of it. expected: that outcome, with {file} standing for the file's full name and {reason} for the
    // reason of the thing in its place.
    struct Case {
        const char* place;
        std::function<std::string(const fs::path& folder)> read;
        std::string expected;
    };
    const Case cases[] = {
        {"VLNMSG83.ENU",
         [](const fs::path& folder) {
             RecordingNotifier notifier;
             LanguageText texts;
             const auto result = LoadLanguageFile(folder, "ENU", texts, notifier);
             return result.fatalText + " | " + joined(notifier.askedTexts()); // no other file is looked for
         },
         "Unable to read VLNMSG83.ENU ({reason}), can't start VELUNA | "},
        {"scripts/login.scr",
         [](const fs::path& folder) {
             RecordingNotifier notifier;
             const LanguageText texts;
             return ScriptFolder(folder, texts, notifier).read("login.scr").value_or("(nothing)");
         },
         "(nothing)"},
        {"TELNET.DAT",
         [](const fs::path& folder) {
             RecordingNotifier notifier;
             NodeDirectory directory;
             const auto fatal = NodeDirectoryFile(folder, notifier).checkAtStartup(directory);
             return fatal.value_or("") + std::to_string(directory.NodeCount()) +
                    " rows: " + joined(notifier.shownTexts());
         },
         "12 rows: The node directory starts empty: cannot read {file}: {reason}"},
        {"LOTW1.TXT",
         [](const fs::path& folder) {
             LotwUserList list;
             list.assign({"K1ABC"});
             const bool loaded = list.LoadLotwUsers(folder / "LOTW1.TXT");
             return std::string(loaded ? "loaded" : "not loaded") + ", " + std::to_string(list.count());
         },
         "not loaded, 1"},
        {"COUNTRY.DAT",
         [](const fs::path& folder) {
             CountryPrefixList list;
             std::string error;
             return std::string(list.LoadCountryPrefixes(folder / "COUNTRY.DAT", &error) ? "loaded" : "") +
                    error;
         },
         "cannot read {file}: {reason}"},
        {"COUNTRY.DAT",
         [](const fs::path& folder) {
             CountryFileScan scan(folder / "COUNTRY.DAT");
             return std::string(scan.FindCountryBlock("DL") ? "found" : "") + scan.error();
         },
         "cannot read {file}: {reason}"},
        {"log.adi",
         [](const fs::path& folder) {
             AdifReader reader;
             return std::string(reader.open(folder / "log.adi") ? "opened" : "") + reader.error();
         },
         "cannot read {file}: {reason}"},
        {"sounds/CW/a.wav",
         [](const fs::path& folder) {
             const auto set = SoundSet::Load(folder / "sounds", "CW");
             const auto& missing = set->missingFiles();
             return std::string(std::find(missing.begin(), missing.end(), "CW/a.wav") != missing.end()
                                    ? "missing"
                                    : "loaded");
         },
         "missing"},
    };
    for (const Case& c : cases) {
        for (Thing thing : kThings) {
            const std::string what = std::string(c.place) + " as a " + nameOf(thing);
            TempDir dir;
            const fs::path file = dir / c.place;
            make(file, thing);
            std::string expected = c.expected;
            if (const auto at = expected.find("{file}"); at != std::string::npos)
                expected.replace(at, 6, file.string());
            if (const auto at = expected.find("{reason}"); at != std::string::npos)
                expected.replace(at, 8, reasonFor(thing));
            std::string outcome;
            ASSERT_NO_THROW(outcome = c.read(dir.path())) << what;
            EXPECT_EQ(outcome, expected) << what;
            EXPECT_TRUE(leftAsItWas(file, thing)) << what;
        }
    }
}

TEST(UnreadableDataFile, ATextFileToSendThatCannotBeReadIsNotSentAndSaysWhy) {
    for (Thing thing : kThings) {
        LinkRig rig;
        rig.connect(2);
        const fs::path file = rig.dir / "notes.txt";
        make(file, thing);
        TransferResult r;
        ASSERT_NO_THROW(r = rig.sender.transfer(
                            file, 2, [](int) {}, [] { return true; }))
            << nameOf(thing);
        EXPECT_FALSE(r.opened) << nameOf(thing);
        EXPECT_EQ(r.error, "cannot read " + file.string() + ": " + reasonFor(thing));
        EXPECT_EQ(rig.socket(2).written, "");
        EXPECT_TRUE(leftAsItWas(file, thing));
    }
}

} // namespace
