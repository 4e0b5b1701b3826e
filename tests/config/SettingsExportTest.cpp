/*
 * Checks the export of the settings store to a registry editor file, in the REGEDIT4 text form or
 * the UTF-16 form with a byte order mark, and the import of such a file into a store. An export
 * never creates or changes the store, and passwords are written masked. On import a masked
 * password keeps the store's own value. An import that meets a line it cannot use fails with a
 * reason and writes nothing. Export, import into a new store and a second export give the same
 * bytes.
 */
#include "SettingsExport.h"
#include "SettingsLoader.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Builds the UTF-16 little-endian bytes of an ASCII text: the byte order mark FF FE, then each
// character followed by a zero byte.
std::string utf16(const std::string& text) {
    std::string out = "\xFF\xFE";
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

} // namespace

TEST(SettingsExport, OlderFormMatchesTheRegistryEditorLayout) {
    TempDir dir;
    SettingsStore store(dir / "s.sqlite");
    {
        auto key = store.open();
        key->writeInteger("Echo", 1);
        key->writeString("MyCall", "NOCALL");
        key->writeBytes("Language", "ENU");
    }
    ASSERT_TRUE(exportSettings(store, dir / "out.reg", RegForm::Regedit4).ok);
    // Integers become dword values, strings become quoted strings and byte values become hex
    // lists, in the order written here. Each line ends in CR LF, and the key's block ends in an
    // empty line.
    EXPECT_EQ(readBytes(dir / "out.reg"), "REGEDIT4\r\n"
                                          "\r\n"
                                          "[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"
                                          "\"Echo\"=dword:00000001\r\n"
                                          "\"MyCall\"=\"NOCALL\"\r\n"
                                          "\"Language\"=hex:45,4e,55\r\n"
                                          "\r\n");
}

TEST(SettingsExport, ValueKinds) {
    TempDir dir;
    SettingsStore store(dir / "s.sqlite");
    {
        auto key = store.open();
        key->writeInteger("MaxLines", 533130);
        key->writeInteger("Minus", -1);
        key->writeDouble("MyLat", 46.2);
        key->writeBytes("Empty", "");
        key->writeString("Password", "NWVRLXTBLA");
        key->writeString("TNCINI", "A \"quoted\" C:\\path\r\nNEXT");
    }
    ASSERT_TRUE(exportSettings(store, dir / "out.reg", RegForm::Regedit4).ok);
    const std::string text = readBytes(dir / "out.reg");
    // Worked: 533130 is 0x8228a, written as eight lower-case hex digits, and -1 is written as its
    // 32-bit two's complement, ffffffff.
    EXPECT_NE(text.find("\"MaxLines\"=dword:0008228a\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"Minus\"=dword:ffffffff\r\n"), std::string::npos);
    // A double is written as its eight bytes, low byte first, and an empty byte value as hex: with
    // nothing after it.
    EXPECT_NE(text.find("\"MyLat\"=hex:9a,99,99,99,99,19,47,40\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"Empty\"=hex:\r\n"), std::string::npos);
    EXPECT_NE(text.find("\"Password\"=\"********\"\r\n"), std::string::npos);
    EXPECT_EQ(text.find("NWVRLXTBLA"), std::string::npos);
    // Inside a string, a quote and a backslash each get a backslash in front, and CR LF becomes
    // the two escapes \r and \n, so the value stays on one line.
    EXPECT_NE(text.find("\"TNCINI\"=\"A \\\"quoted\\\" C:\\\\path\\r\\nNEXT\"\r\n"), std::string::npos);
}

TEST(SettingsExport, UnicodeFormIsUtf16WithByteOrderMark) {
    TempDir dir;
    SettingsStore store(dir / "s.sqlite");
    store.open()->writeString("Shortcut1", "SH/DX");
    ASSERT_TRUE(exportSettings(store, dir / "out.reg", RegForm::Unicode).ok);
    EXPECT_EQ(readBytes(dir / "out.reg"),
              utf16("Windows Registry Editor Version 5.00\r\n\r\n"
                    "[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"
                    "\"Shortcut1\"=\"SH/DX\"\r\n\r\n"));
}

TEST(SettingsExport, WithoutAStoreTheFileHoldsTheHeaderOnly) {
    TempDir dir;
    SettingsStore store(dir / "missing.sqlite");
    ASSERT_TRUE(exportSettings(store, dir / "out.reg", RegForm::Regedit4).ok);
    // A store file that does not exist gives only the header and its blank line. An opened empty
    // store adds the settings key line and an empty line after it.
    EXPECT_EQ(readBytes(dir / "out.reg"), "REGEDIT4\r\n\r\n");
    EXPECT_FALSE(store.exists()); // the export never creates or changes the store

    SettingsStore empty(dir / "empty.sqlite");
    empty.open();
    ASSERT_TRUE(exportSettings(empty, dir / "out2.reg", RegForm::Regedit4).ok);
    EXPECT_EQ(readBytes(dir / "out2.reg"),
              "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n\r\n");
}

TEST(SettingsExport, AFileThatCannotBeCreatedIsReported) {
    TempDir dir;
    SettingsStore store(dir / "s.sqlite");
    // The target folder does not exist, so the file cannot be created and the result carries an
    // error text.
    const auto r = exportSettings(store, dir / "no-such-folder" / "out.reg", RegForm::Unicode);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

TEST(SettingsImport, ExportImportExportGivesTheSameFile) {
    for (RegForm form : {RegForm::Unicode, RegForm::Regedit4}) {
        TempDir dir;
        SettingsStore first(dir / "first.sqlite");
        TSettings s;
        LoadEnvironment env;
        env.dataFolder = dir.path();
        // Loading into the empty store writes every default, which is where the import's count of
        // more than 150 values comes from.
        LoadSettings(first, s, env);
        first.open()->writeString("TNCEXI", "B\r\n\"Q\"\\");
        ASSERT_TRUE(exportSettings(first, dir / "a.reg", form).ok);

        SettingsStore second(dir / "second.sqlite");
        const auto r = importSettings(second, dir / "a.reg");
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_GT(r.values, 150);
        ASSERT_TRUE(exportSettings(second, dir / "b.reg", form).ok);
        // Byte equality of the two exports shows that every value kind, escapes included, survives
        // the round trip.
        EXPECT_EQ(readBytes(dir / "a.reg"), readBytes(dir / "b.reg"));
        EXPECT_DOUBLE_EQ(second.open()->readDouble("MyLat").value(), 46.2);
        EXPECT_EQ(second.open()->readString("TNCEXI").value(), "B\r\n\"Q\"\\");
    }
}

TEST(SettingsImport, MaskedPasswordsKeepTheStoresOwn) {
    TempDir dir;
    writeBytes(dir / "in.reg",
               "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"
               "\"Password\"=\"********\"\r\n\"Password2\"=\"NEWSECRET\"\r\n");
    SettingsStore store(dir / "s.sqlite");
    {
        auto key = store.open();
        key->writeString("Password", "OLDSECRET");
        key->writeString("Password2", "OLD2");
    }
    ASSERT_TRUE(importSettings(store, dir / "in.reg").ok);
    auto key = store.open(false);
    // The masked Password keeps OLDSECRET, while Password2, given in clear, replaces OLD2.
    EXPECT_EQ(key->readString("Password").value(), "OLDSECRET");
    EXPECT_EQ(key->readString("Password2").value(), "NEWSECRET");
}

TEST(SettingsImport, FilesThatAreNotOursChangeNothing) {
    const std::string key = "[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n";
    struct Case {
        std::string content;
        std::string why;
    };
    const Case cases[] = {
        {"", "first line"},
        {"Windows Registry Editor Version 4.00\r\n\r\n" + key, "first line"},
        {"REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Other\\App]\r\n\"Echo\"=dword:1\r\n", "not VELUNA"},
        {"REGEDIT4\r\n\r\n", "no settings key"},
        {"REGEDIT4\r\n\r\n" + key + "\"Echo\"=dword:1\r\n\"MyCall\"=\"NOCALL\r\n", "line 5"},
        {"REGEDIT4\r\n\r\n" + key + "\"Echo\"=dword:123456789\r\n", "1 to 8"},
        {"REGEDIT4\r\n\r\n" + key + "\"Echo\"=dword:xyz\r\n", "1 to 8"},
        {"REGEDIT4\r\n\r\n" + key + "\"Lang\"=hex:45,4\r\n", "two-digit"},
        {"REGEDIT4\r\n\r\n" + key + "\"Lang\"=hex:45,\r\n", "two-digit"},
        {"REGEDIT4\r\n\r\n" + key + "\"Multi\"=hex(7):41,00\r\n", "only text"},
        {"REGEDIT4\r\n\r\n" + key + "Echo=dword:1\r\n", "quoted name"},
        {"REGEDIT4\r\n\r\n" + key + "\"Echo\"=dword:1\r\n[HKEY_LOCAL_MACHINE\\X]\r\n", "another key"},
        {utf16("REGEDIT5\r\n"), "first line"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeBytes(dir / "in.reg", c.content);
        SettingsStore store(dir / "s.sqlite");
        const auto r = importSettings(store, dir / "in.reg");
        EXPECT_FALSE(r.ok) << c.content;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("nothing was imported"), std::string::npos) << r.error;
        // The store file is not even created by a failing import.
        EXPECT_FALSE(store.exists()) << c.content;
    }
}
