/*
 * Tests a line reader over files in a temporary folder. It checks that lines split the same
 * wherever the underlying reads cut, and that an over-long line stops reading with a reason naming
 * the file. It also checks raw reads in caller-sized parts, and that folders, fifos and missing
 * paths are refused.
 */
#include "RegularFileReader.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Pulls lines until readLine fails, then takes error(). An empty error means reading reached the
// end of the file. A failed open gives no lines and the open's error.
std::vector<std::string> linesOf(const std::filesystem::path& file, std::size_t maxLength,
                                 std::string& error) {
    RegularFileReader reader;
    std::vector<std::string> lines;
    if (reader.open(file)) {
        std::string line;
        while (reader.readLine(line, maxLength))
            lines.push_back(line);
    }
    error = reader.error();
    return lines;
}

TEST(RegularFileReader, SplitsLinesAsTheyComeWhateverTheReadsCut) {
    const std::string longLine(200000, 'x'); // longer than one read ahead
    struct Case {
        std::string content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\r\ntwo", {"one\r", "two"}}, // the last line needs no line feed; CR is the caller's
        {"\n\n", {"", ""}},
        {longLine + "\n" + longLine + "\nend", {longLine, longLine, "end"}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeBytes(dir / "f", c.content);
        std::string error;
        // maxLength equals the long line's size, so a line exactly at the limit is accepted. The
        // failure message shows only the first 20 bytes of the content.
        EXPECT_EQ(linesOf(dir / "f", longLine.size(), error), c.lines) << c.content.substr(0, 20);
        EXPECT_EQ(error, "");
    }
}

TEST(RegularFileReader, ALineLongerThanAllowedEndsTheReadingWithAReason) {
    TempDir dir;
    writeBytes(dir / "f", "short\n" + std::string(70000, 'x') + "\nnever seen\n");
    std::string error;
    // The limit is one byte below the 70000-byte line, so only "short" comes back and the line
    // after it is never reached.
    EXPECT_EQ(linesOf(dir / "f", 69999, error), std::vector<std::string>{"short"});
    EXPECT_EQ(error, "cannot read " + (dir / "f").string() + ": a line is longer than 69999 bytes");
}

TEST(RegularFileReader, ReadsInPartsAndRefusesWhatIsNotARegularFile) {
    TempDir dir;
    writeBytes(dir / "f", std::string(70000, 'a'));
    RegularFileReader reader;
    ASSERT_TRUE(reader.open(dir / "f"));
    char buffer[32000];
    std::vector<long> parts;
    for (long n = 1; n > 0;)
        parts.push_back(n = reader.read(buffer, sizeof buffer));
    // 70000 bytes read 32000 at a time give 32000, 32000, then the 6000 left, and 0 at the end,
    // which stops the loop.
    EXPECT_EQ(parts, (std::vector<long>{32000, 32000, 6000, 0}));

    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    const std::pair<const char*, const char*> refused[] = {{"folder", "it is a folder"},
                                                           {"fifo", "it is not a regular file"},
                                                           {"gone", "No such file or directory"}};
    for (const auto& [name, reason] : refused) {
        // The reader was opened successfully above. Each refused open must leave it closed, and
        // read on it then returns 0.
        EXPECT_FALSE(reader.open(dir / name)) << name;
        EXPECT_FALSE(reader.isOpen()) << name;
        EXPECT_EQ(reader.error(), "cannot read " + (dir / name).string() + ": " + reason);
        EXPECT_EQ(reader.read(buffer, sizeof buffer), 0) << name;
    }
}

} // namespace
