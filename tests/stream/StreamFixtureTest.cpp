// Whole node sessions from tests/fixtures/stream, fed the way transports deliver them: in chunks of any size.

#include "StreamHarness.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using veluna::testing::readBytes;
using veluna::testing::SeenLine;
using veluna::testing::StreamHarness;
using enum veluna::TMessageKind;

namespace {

// Fixture folder; session.txt, wild.bin and classic.txt are read from it as raw bytes.
const std::string kFixtures = std::string(VELUNA_FIXTURES) + "/stream/";

// Joins the kind number, layout, message and spot fields with '|', so one string comparison covers
// everything the decoders produced for a line.
std::string summary(const SeenLine& l) {
    return std::to_string(static_cast<int>(l.kind)) + l.layout + "|" + l.message + "|" + l.spot.ArchiveLine +
           "|" + l.spot.ShortLine + "|" + l.spot.LongArchiveLine + "|" + l.spot.Call + "|" + l.spot.FreqText;
}

// Decodes the bytes fed in pieces of the given size on one connection and returns their summaries.
// Rows are left out because partial-row handling differs by terminal.
std::vector<std::string> decodeInChunks(const std::string& bytes, std::size_t chunk, int connection = 1) {
    StreamHarness h;
    h.settings.ChatGroupList = {"JAPAN"};
    h.receiveInChunks(connection, bytes, chunk);
    std::vector<std::string> r;
    for (const SeenLine& l : h.seen())
        r.push_back(summary(l));
    return r;
}

std::vector<TMessageKind> kinds(const StreamHarness& h) {
    std::vector<TMessageKind> r;
    for (const SeenLine& l : h.seen())
        r.push_back(l.kind);
    return r;
}

} // namespace

TEST(StreamFixtures, NodeSessionDecodesEveryKindOfLine) {
    StreamHarness h;
    h.settings.ChatGroupList = {"JAPAN"};
    h.receive(1, readBytes(kFixtures + "session.txt"));
    // Fourteen lines are decoded out of 19 shown rows, and the third spot uses the compact layout.
    EXPECT_EQ(kinds(h), (std::vector<TMessageKind>{mkDx, mkDx, mkDx, mkDx, mkBellWwv, mkWwv, mkWcy, mkAll,
                                                   mkLocal, mkChat, mkTalk, mkPc11, mkPc23, mkPc12}));
    EXPECT_EQ(h.seen()[2].layout, 'C');
    EXPECT_EQ(h.rows(1).size(), 19u) << "every line shown, the prompts and the dropped record too";
}

TEST(StreamFixtures, WildInputPassesWithoutHarm) {
    StreamHarness h;
    h.settings.MaxLineLength = 83;
    // MaxLineLength 83 caps each row, and archive lines stay within 79 bytes whatever the input
    // holds.
    h.receive(1, readBytes(kFixtures + "wild.bin"));
    EXPECT_EQ(kinds(h), (std::vector<TMessageKind>{mkDx, mkDx, mkDx, mkDx, mkPc11, mkPc23, mkWcy}));
    const auto& seen = h.seen();
    EXPECT_EQ(seen[0].message.substr(0, 12), "DX de K1ABC:") << "a bell in front of the spot";
    EXPECT_EQ(seen[1].spot.Comment.substr(0, 10), "caf\xe9 na\xefve") << "8-bit bytes kept";
    EXPECT_EQ(seen[2].spot.Spotter, "") << "no colon after the spotter";
    EXPECT_TRUE(seen[2].spot.ArchiveLine.ends_with("<>"));
    EXPECT_EQ(seen[3].spot.FreqText, "10368100.0 ") << "a 10 GHz spot keeps its decimal";
    EXPECT_EQ(seen[4].spot.ArchiveLine.substr(23, 9), " 5-Dec-26") << "node date with a leading blank";
    for (const SeenLine& l : seen)
        EXPECT_LE(l.spot.ArchiveLine.size(), 79u);
    for (const std::string& row : h.rows(1))
        EXPECT_LE(row.size(), 83u);
    EXPECT_EQ(h.rows(1)[2], "\x1b[1;33mNode alert\x1b[0m") << "escape sequences are shown as they are";
    EXPECT_EQ(h.rows(1)[0], "") << "NUL bytes show nothing";
}

TEST(StreamFixtures, ChunkSizeChangesNothingButTheRows) {
    for (const char* file : {"session.txt", "wild.bin"}) {
        const std::string bytes = readBytes(kFixtures + file);
        const auto whole = decodeInChunks(bytes, bytes.size());
        ASSERT_FALSE(whole.empty());
        // Chunk sizes from 1 to 512 go on connection chunk % 4 + 1 (1 → 2, 7 → 4, 64 → 1), and
        // each must decode exactly as the whole file does in one chunk.
        for (std::size_t chunk : {1u, 2u, 3u, 7u, 13u, 64u, 512u})
            EXPECT_EQ(decodeInChunks(bytes, chunk, 1 + static_cast<int>(chunk % 4)), whole)
                << file << " " << chunk;
    }
}

TEST(StreamFixtures, ClassicLayoutsDecodeExactlyAsTheyAlwaysHave) {
    // The expected file holds, for each decoded line of classic.txt, what the decoders made of it.
    const std::string bytes = readBytes(kFixtures + "classic.txt");
    StreamHarness h;
    h.receive(1, bytes);
    std::string actual;
    for (const SeenLine& l : h.seen())
        actual += summary(l) + "|" + l.spot.Spotter + "|" + l.spot.Comment + "|" +
                  (l.spot.Fresh ? "F" : "-") + "\n";
    // Compared as one text, so any change in the spotter, the comment or the fresh flag of any
    // line shows up in the diff.
    EXPECT_EQ(actual, readBytes(kFixtures + "classic.decoded"));
}

namespace {

// A clock that moves on by a fixed step at every reading, so that a drain's time limit cuts it after a known
// number of readings.
struct SteppingClock {
    std::chrono::microseconds step;
    std::chrono::steady_clock::time_point now{};
    // Each call of the reader adds step to now and returns it, so elapsed time grows with the
    // number of readings, not with real time.
    ReceivePath::SteadyClock reader() {
        return [this] { return now += step; };
    }
};

} // namespace

TEST(StreamFixtures, DrainsCutShortByTheirTimeLimitGiveWhatOneDrainGives) {
    struct Case {
        const char* fixture;
        int interface;       // 0: the serial TNC on connection 1, 2: telnet
        std::size_t arrival; // bytes received between two drains
        bool cut;            // some drains run out of time (never on the TNC's connection)
    };
    const Case cases[] = {{"session.txt", 2, 1 << 20, true}, {"session.txt", 2, 700, true},
                          {"classic.txt", 2, 5000, true},    {"wild.bin", 2, 1000, true},
                          {"wild.bin", 0, 1 << 20, false},   {"session.txt", 0, 700, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " interface " + std::to_string(c.interface) + " arrival " +
                     std::to_string(c.arrival));
        std::string bytes;
        for (int i = 0; i < 10; ++i)
            bytes += readBytes(kFixtures + c.fixture);
        StreamHarness whole, sliced;
        for (StreamHarness* h : {&whole, &sliced}) {
            h->settings.ChatGroupList = {"JAPAN"};
            h->settings.Interface = c.interface;
        }
        whole.receiveInChunks(1, bytes, c.arrival);
        // A reading every 256 bytes, 600 us apart, against a 1 ms limit: slices of 512 bytes.
        SteppingClock clock{std::chrono::microseconds(600)};
        sliced.path.setDrainTimeLimit(std::chrono::milliseconds(1), clock.reader());
        std::size_t drains = 0;
        // Each round appends the next arrival, if any, and drains once. Rounds continue until no
        // input is pending, so a drain cut short adds rounds beyond the number of arrivals.
        for (std::size_t i = 0; i < bytes.size() || sliced.path.hasPendingInput(); ++drains) {
            if (i < bytes.size()) {
                sliced.path.appendReceived(1, std::string_view(bytes).substr(i, c.arrival));
                i += c.arrival;
            }
            sliced.path.drain();
        }
        // Ceiling division: for example, 2500 bytes at 1000 per arrival make 3 arrivals. More
        // drains than arrivals means some drain stopped with input left.
        const std::size_t arrivals = (bytes.size() + c.arrival - 1) / c.arrival;
        EXPECT_EQ(drains > arrivals, c.cut) << drains << " drains for " << arrivals << " arrivals";
        // Cutting drains short must change neither the rows nor the decoded lines.
        EXPECT_EQ(sliced.rows(1), whole.rows(1));
        ASSERT_EQ(sliced.seen().size(), whole.seen().size());
        for (std::size_t i = 0; i < whole.seen().size(); ++i)
            EXPECT_EQ(summary(sliced.seen()[i]), summary(whole.seen()[i])) << i;
    }
}

TEST(StreamFixtures, ABacklogOnOneConnectionDoesNotHoldBackTheOthers) {
    StreamHarness h;
    SteppingClock clock{std::chrono::microseconds(300)};
    h.path.setDrainTimeLimit(std::chrono::milliseconds(1), clock.reader());
    std::string backlog;
    for (int i = 0; i < 500; ++i)
        backlog += veluna::testing::standardSpot("K1AB", "14025.0", "DL" + std::to_string(i), "CQ", "1234Z") +
                   "\r\n";
    // 500 spots on connection 2 are queued ahead of one announcement on connection 3, all before
    // the first drain.
    h.path.appendReceived(2, backlog);
    h.path.appendReceived(3, "To ALL de F5AB: Contest this weekend\r\n");
    while (h.path.hasPendingInput())
        h.path.drain();
    ASSERT_EQ(h.seen().size(), 501u);
    const auto announcement =
        std::find_if(h.seen().begin(), h.seen().end(), [](const SeenLine& l) { return l.connection == 3; });
    // At 300 µs per reading against a 1 ms limit, the first drain stops early in the backlog, and
    // connection 3 is reached before the backlog is done. The announcement is therefore among the
    // first 50 lines handed over, not the 501st.
    EXPECT_LT(announcement - h.seen().begin(), 50)
        << "the announcement comes after the first slice of the backlog";
    // Every spot of the backlog is still shown.
    EXPECT_EQ(h.rows(2).size(), 500u);
}
