// Script files: their lines, the editor's form and the manager's file operations with their messages.

#include "LinkRig.h"
#include "ScriptEditorModel.h"
#include "ScriptFile.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

// Lines are sorted by their first word in any case. A TX line with no text is ignored, and the
// text is trimmed at both ends. A TERM line keeps the whole line as its text, and comments and
// other words are ignored.
TEST(ScriptFile, LinesAreClassifiedByTheirFirstCharacters) {
    struct Case {
        const char* line;
        ScriptLineKind kind;
        const char* text;
    };
    const Case cases[] = {
        {"# TX not sent", ScriptLineKind::Ignored, ""},
        {"TX", ScriptLineKind::Ignored, ""},
        {"TX a", ScriptLineKind::Tx, "a"},
        {"tx   ESC C 192.0.2.10:7300  ", ScriptLineKind::Tx, "ESC C 192.0.2.10:7300"},
        {"Rx login:", ScriptLineKind::Rx, "login:"},
        {"term 3", ScriptLineKind::Term, "term 3"},
        {"WAIT 10", ScriptLineKind::Ignored, ""},
    };
    for (const auto& c : cases) {
        const ScriptLine l = classifyScriptLine(c.line);
        EXPECT_EQ(l.kind, c.kind) << c.line;
        EXPECT_EQ(l.text, c.text) << c.line;
    }
    // termNumber skips extra spaces, accepts 3 and 4 here, and gives nothing for a missing number,
    // 5 or 12.
    EXPECT_EQ(termNumber("TERM 3"), 3);
    EXPECT_EQ(termNumber("TERM   4 "), 4);
    EXPECT_FALSE(termNumber("TERM"));
    EXPECT_FALSE(termNumber("TERM 5"));
    EXPECT_FALSE(termNumber("TERM 12"));
    // CRLF and bare LF both end a line.
    EXPECT_EQ(splitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ScriptFile, NamesStayInsideTheScriptsFolder) {
    // Empty names, dot names, names that begin with "..", and names with slashes or backslashes
    // are refused.
    for (const char* bad : {"", "../settings.sqlite", "a/b", "..", ".", "x\\y", "..hidden"})
        EXPECT_FALSE(isSafeScriptName(bad)) << bad;
    for (const char* good : {"login", "F5XYZ-node_2", "my script"})
        EXPECT_TRUE(isSafeScriptName(good)) << good;
    // A typed new name may not contain a blank, even though an existing name such as "my script"
    // is accepted.
    for (char c : std::string(" ./\\:"))
        EXPECT_FALSE(isNewScriptNameChar(c)) << c;
    for (char c : std::string("aZ09-_"))
        EXPECT_TRUE(isNewScriptNameChar(c)) << c;
}

// After TERM 3, a comment and a blank line are skipped. Fourteen TX/RX lines follow, and only the
// first twelve fill the cells in file order, whatever their label.
TEST(ScriptEditorModel, LoadsTwelveCellsAndSavesThemUnderTheirLabels) {
    std::string file = "TERM 3\r\n# comment\r\n\r\n";
    for (int i = 1; i <= 14; ++i)
        file += std::string(i % 3 == 0 ? "RX" : "TX") + " line " + std::to_string(i) + "\r\n";
    file += "OTHER line\r\n";
    const ScriptEditorModel m = ScriptEditorModel::load(file);
    EXPECT_TRUE(m.terminalChecked);
    EXPECT_EQ(m.terminal, 3);
    EXPECT_EQ(m.cells[0], "line 1");
    EXPECT_EQ(m.cells[11], "line 12");
    std::string expected = "TERM 3\r\n";
    for (int i = 1; i <= 12; ++i)
        expected += std::string(i % 2 == 1 ? "TX" : "RX") + " line " + std::to_string(i) + "\r\n";
    EXPECT_EQ(m.save(), expected);

    // "# TERM 2" is a comment, so no terminal is set and no TERM line is saved.
    ScriptEditorModel empty = ScriptEditorModel::load("# TERM 2\r\nTX a\r\n");
    EXPECT_FALSE(empty.terminalChecked);
    // The fourth cell is an RX cell. It is trimmed, and the empty cells before it are left out.
    empty.cells[3] = "  b  ";
    EXPECT_EQ(empty.save(), "TX a\r\nRX b\r\n");
}

TEST(ScriptFolder, NewCopyDeleteAndTheirMessages) {
    LinkRig rig;
    ScriptFolder& f = rig.folder;
    // Listing works even before the scripts folder exists.
    EXPECT_TRUE(f.list().empty()); // no folder yet

    ASSERT_TRUE(f.create("login"));
    EXPECT_TRUE(std::filesystem::is_directory(rig.dir / "scripts"));
    EXPECT_EQ(readBytes(rig.dir / "scripts" / "login"), "");
    rig.writeScript("login", "TERM 2\nTX ESC C 192.0.2.10:7300\n");

    // Creating a name that already exists fails with text 135 and leaves the file as it was.
    EXPECT_FALSE(f.create("login"));
    EXPECT_EQ(rig.notifier.boxes().back().text, rig.texts[135]);
    EXPECT_EQ(readBytes(rig.dir / "scripts" / "login"), "TERM 2\nTX ESC C 192.0.2.10:7300\n");

    ASSERT_TRUE(f.create("copy", "login"));
    // Copying from "login" rewrites its LF line ends as CRLF.
    EXPECT_EQ(readBytes(rig.dir / "scripts" / "copy"), "TERM 2\r\nTX ESC C 192.0.2.10:7300\r\n");
    EXPECT_EQ(f.list().size(), 2u);
    // insertPosition gives the index at which a name keeps the list in sorted order, including the
    // end of the list.
    EXPECT_EQ(ScriptFolder::insertPosition({"alpha", "login", "zulu"}, "copy"), 1u);
    EXPECT_EQ(ScriptFolder::insertPosition({"alpha"}, "zulu"), 1u);

    // A declined question keeps the file. Removing a name that is already gone shows text 319.
    rig.notifier.answer = false;
    EXPECT_FALSE(f.remove("copy"));
    EXPECT_EQ(rig.notifier.boxes().back().text, "Delete the script copy?");
    EXPECT_TRUE(std::filesystem::exists(rig.dir / "scripts" / "copy"));
    rig.notifier.answer = true;
    EXPECT_TRUE(f.remove("copy"));
    EXPECT_FALSE(std::filesystem::exists(rig.dir / "scripts" / "copy"));
    EXPECT_FALSE(f.remove("copy"));
    EXPECT_EQ(rig.notifier.boxes().back().text, rig.texts[319]);

    // Nothing outside the scripts folder is read, written or deleted.
    writeBytes(rig.dir / "outside", "keep");
    // Names that lead out of the folder are refused before anything is read, removed or written.
    EXPECT_FALSE(f.read("../outside"));
    EXPECT_FALSE(f.remove("../outside"));
    EXPECT_FALSE(f.save("../outside", ScriptEditorModel{}));
    EXPECT_EQ(readBytes(rig.dir / "outside"), "keep");
}

TEST(ScriptFolder, TheEditorLoadsAndSaves) {
    LinkRig rig;
    rig.writeScript("node", "TERM 4\r\nTX ESC C 192.0.2.10:7300\r\nRX login:\r\nTX NOCALL\r\n");
    auto m = rig.folder.loadForEdit("node");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->terminal, 4);
    // The fourth cell is saved as an RX line after the three lines already there.
    m->cells[3] = "assword";
    ASSERT_TRUE(rig.folder.save("node", *m));
    EXPECT_EQ(readBytes(rig.dir / "scripts" / "node"),
              "TERM 4\r\nTX ESC C 192.0.2.10:7300\r\nRX login:\r\nTX NOCALL\r\nRX assword\r\n");
    // A missing script gives no model and shows text 323.
    EXPECT_FALSE(rig.folder.loadForEdit("missing"));
    EXPECT_EQ(rig.notifier.boxes().back().text, rig.texts[323]);
    EXPECT_EQ(rig.folder.editorTitle("node"), "Script editor [node]");
}

TEST(ScriptFolder, AScriptsFolderThatCannotBeCreated) {
    LinkRig rig;
    // A regular file at the folder's path stops creation, and text 145 is shown.
    writeBytes(rig.dir / "scripts", "a file where the folder should be");
    EXPECT_FALSE(rig.folder.create("login"));
    EXPECT_EQ(rig.notifier.boxes().back().text, rig.texts[145]);
}

TEST(ScriptFile, TheShippedExamplesAreScriptsTheEditorCanOpen) {
    // Each shipped example must have at least two TX lines and one RX line, only valid TERM lines,
    // and a terminal that the editor shows as set.
    for (const char* name : {"example-login", "example-packet"}) {
        const std::string text = readBytes(std::filesystem::path(VELUNA_DATA) / "scripts" / name);
        ASSERT_FALSE(text.empty()) << name;
        int tx = 0, rx = 0;
        for (const std::string& line : splitLines(text)) {
            const ScriptLine l = classifyScriptLine(line);
            tx += l.kind == ScriptLineKind::Tx ? 1 : 0;
            rx += l.kind == ScriptLineKind::Rx ? 1 : 0;
            if (l.kind == ScriptLineKind::Term) {
                EXPECT_TRUE(termNumber(l.text)) << name;
            }
        }
        EXPECT_GE(tx, 2) << name;
        EXPECT_GE(rx, 1) << name;
        EXPECT_TRUE(ScriptEditorModel::load(text).terminalChecked) << name;
    }
}
