/*
 * Checks LoadSettings, which fills TSettings from the settings store and writes missing values
 * back. A store without COMPortSettings gets every default written but keeps what it already
 * holds. In a store in use, a missing MyCall or Password stays absent. Packed integers are split
 * into their fields, and colours and language codes are corrected. The three list loaders parse
 * texts split by separator bytes. A store file that is not a database leaves both the built-in
 * values and the file as they were.
 */
#include "SettingsLoader.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Each test gets its own folder and store, and the screen of 1000 by 801 sets where the main
// window is centred.
class LoaderTest : public ::testing::Test {
protected:
    TempDir dir;
    SettingsStore store{dir / "settings.sqlite"};
    LoadEnvironment env;
    TSettings s;

    void SetUp() override {
        env.dataFolder = dir.path();
        env.screenWidth = 1000;
        env.screenHeight = 801;
    }
    // A store that has been used before: the first-run step is skipped.
    void usedStore() { store.open()->writeInteger("COMPortSettings", 364); }
    void load() { LoadSettings(store, s, env); }
    // A key for one check; it must be closed before the store is opened again.
    std::unique_ptr<SettingsKey> key() { return store.open(false); }
};

} // namespace

TEST_F(LoaderTest, EmptyStoreGetsEveryDefaultWritten) {
    load();
    EXPECT_EQ(s.MyCall, "NOCALL");
    EXPECT_EQ(s.Password, "NWVRLXTBLA");
    EXPECT_EQ(s.Password2, "LUORWKJLPL9");
    EXPECT_EQ(s.Shortcut[0], "SH/DX");
    // Worked: a 686 by 541 window is centred at (1000 - 686) / 2 = 157 and (801 - 541) / 2 = 130.
    EXPECT_EQ(s.MainFormLeft, (1000 - 686) / 2);
    EXPECT_EQ(s.MainFormTop, (801 - 541) / 2);
    EXPECT_EQ(s.MaxLinesMonitor, 1000);
    EXPECT_EQ(s.CwSpeedLpm, 140);
    EXPECT_EQ(s.CwPitchHz, 900);
    EXPECT_EQ(s.Language, "ENU");
    // Worked: each of the two 0xFF bytes becomes 255 * 11 / 12 = 233 by integer division, and the
    // low byte stays 0.
    EXPECT_EQ(s.ColBkDXCCshade, ((0xFF * 11 / 12) << 8) | ((0xFF * 11 / 12) << 16)); // 0xFFFF00 shaded

    auto key = this->key();
    auto& k = *key;
    EXPECT_EQ(k.readString("IOTALast").value(), "189117021198245295098");
    EXPECT_EQ(k.readString("Shortcut1").value(), "SH/DX");
    EXPECT_EQ(k.readString("MyCall").value(), "NOCALL");
    EXPECT_EQ(k.readInteger("MaxLines").value(), 533130);
    EXPECT_EQ(k.readInteger("Keying").value(), 9009);
    EXPECT_EQ(k.readInteger("ColBkTrans").value(), 11776);
    // COMPortSettings is written here too, which is the value usedStore writes to mark a store as
    // used.
    EXPECT_EQ(k.readInteger("COMPortSettings").value(), 364);
    EXPECT_EQ(k.readInteger("CATPortSettings2").value(), 10);
    EXPECT_EQ(k.readInteger("CATminBand2").value(), 11);
    EXPECT_EQ(k.readString("CATRigctldHost").value(), "127.0.0.1");
    EXPECT_EQ(k.readString("CATRigctldHost2").value(), "127.0.0.1");
    EXPECT_EQ(k.readInteger("CATRigctldPort").value(), 4532);
    EXPECT_EQ(k.readInteger("CATRigctldPort2").value(), 4532);
    EXPECT_EQ(k.readInteger("Speech").value(), 0); // generated CW spells by default
    EXPECT_EQ(k.readBytes("LanguageWAV", 4).value(), "ENUM");
    EXPECT_EQ(k.readBytes("Language", 3).value(), "ENU");
    EXPECT_EQ(k.readString("CustomColorP").value(), "ColorP=FFFFFFFF");
    EXPECT_EQ(k.readString("FontNameRX").value(), "Fixedsys");
    EXPECT_FALSE(k.readString("VELUNAsite").value().empty());
    EXPECT_DOUBLE_EQ(k.readDouble("MyLong").value(), 6.1);
    const auto names = k.valueNames();
    for (const char* name :
         {"ColConn", "ColBkDXCClist", "DisplayLocalTime", "RejectFromZoneD", "ScriptRXtimer",
          "DeltaTimeRptAlarms", "TNCEXI", "FontStyleTX", "CATmaxBand2", "LOTW"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

TEST_F(LoaderTest, SecondLoadWritesNothingNew) {
    load();
    const auto first = key()->valueNames();
    TSettings again;
    LoadSettings(store, again, env);
    // The second load finds the store in use and adds no value name.
    EXPECT_EQ(key()->valueNames(), first);
    EXPECT_EQ(again.MyCall, "NOCALL");
}

TEST_F(LoaderTest, UsedStoreWithoutMyCallLeavesItEmptyAndAbsent) {
    usedStore();
    load();
    EXPECT_EQ(s.MyCall, "");
    EXPECT_FALSE(key()->valueExists("MyCall"));
    EXPECT_FALSE(key()->valueExists("Password"));
    EXPECT_EQ(s.Password, "");
}

TEST_F(LoaderTest, FirstRunKeepsValuesAlreadyInTheStore) {
    {
        auto k = store.open();
        k->writeString("DXCClink", "W1XYZ\x01KH6\x02");
        k->writeString("MyCall", "HB9XYZ");
    }
    // The store holds values but no COMPortSettings, so this load is a first run. Shortcut2 and
    // COMPortSettings are added, while DXCClink, with its separator bytes, and MyCall stay as they
    // were.
    load();
    EXPECT_EQ(s.MyCall, "HB9XYZ");
    EXPECT_EQ(key()->readString("DXCClink").value(), "W1XYZ\x01KH6\x02");
    EXPECT_EQ(key()->readString("Shortcut2").value(), "SH/WWV");
    EXPECT_EQ(key()->readInteger("COMPortSettings").value(), 364);
}

TEST_F(LoaderTest, NewStoreStartsWithConnectionOneOnTelnetAndAnImportedInterfaceStays) {
    load();
    EXPECT_EQ(s.Interface, kInterfaceTelnet);
    EXPECT_EQ(key()->readInteger("Interface").value(), kInterfaceTelnet);

    TempDir other;
    SettingsStore imported{other / "settings.sqlite"};
    imported.open()->writeInteger("Interface", kInterfaceSerial);
    TSettings t;
    // This store holds only Interface, so the load is still a first run, yet the stored serial
    // value is not replaced by telnet.
    LoadSettings(imported, t, env);
    EXPECT_EQ(t.Interface, kInterfaceSerial);

    // A store in use that never held the value keeps the built-in serial interface.
    TempDir used;
    SettingsStore old{used / "settings.sqlite"};
    old.open()->writeInteger("COMPortSettings", 364);
    TSettings u;
    LoadSettings(old, u, env);
    EXPECT_EQ(u.Interface, kInterfaceSerial);
}

TEST_F(LoaderTest, BitSetsAndDerivedValues) {
    usedStore();
    {
        auto k = store.open();
        k->writeInteger("MaxLines", 13066);
        k->writeInteger("Keying", 1);
        // The sum packs baud index 4 at place 4, flow value 4 at place 32, data bits and stop bits
        // of 1 at places 256 and 512, and parity 2 at place 1024. The indexes checked below match
        // these fields.
        k->writeInteger("COMPortSettings", 4 * 4 + 4 * 32 + 256 + 512 + 2 * 1024);
        k->writeString("FontStyleRX", "IB");
        k->writeInteger("FontSizeRX", 12);
        k->writeString("FontNameRX", "Courier New");
        k->writeInteger("RejectBandsHF", 0);
        k->writeInteger("RejectFromZoneC", 1 << 4);
        k->writeInteger("StartSilence", 720);
        k->writeString("MyCall", "HB9ABCDEFGHIJKLMNOP");
        // Band index 13 gives 144 MHz, and 99 gives 0.
        k->writeInteger("CATminBand", 13);
        k->writeInteger("CATmaxBand2", 99);
    }
    load();
    EXPECT_EQ(s.MaxLinesMonitor, 1000);
    EXPECT_EQ(s.MaxLinesDX, 1200);
    EXPECT_EQ(s.MaxLinesAlarm, 300);
    EXPECT_EQ(s.MaxLinesLOTW, 200); // a LoTW field of 0
    // Keying 1 turns spelling on at 20 letters a minute with a 200 Hz pitch.
    EXPECT_TRUE(s.CwSpelling);
    EXPECT_EQ(s.CwSpeedLpm, 20);
    EXPECT_EQ(s.CwPitchHz, 200);
    EXPECT_EQ(s.CwUnitMs, 312); // 312.5 goes to the even neighbour
    EXPECT_EQ(s.SerialBaudIndex, 4);
    EXPECT_EQ(s.SerialFlowIndex, 3); // a stored 4 is XON/XOFF
    EXPECT_EQ(s.SerialDataBitsIndex, 1);
    EXPECT_EQ(s.SerialStopBitsIndex, 1);
    EXPECT_EQ(s.SerialParityIndex, 2);
    EXPECT_TRUE(s.FontRX.Bold);
    EXPECT_TRUE(s.FontRX.Italic);
    EXPECT_EQ(s.FontRX.Size, 12);
    EXPECT_EQ(s.FontRX.Name, "Courier New");
    // RejectBandsHF of 0 leaves no HF band accepted. Bit 4 of zone group C marks zone 25 alone and
    // sets AnyZoneRejected.
    EXPECT_TRUE(std::none_of(s.AcceptBandHF.begin(), s.AcceptBandHF.end(), [](bool b) { return b; }));
    EXPECT_TRUE(s.RejectZone[25]);
    EXPECT_FALSE(s.RejectZone[24]);
    EXPECT_TRUE(s.AnyZoneRejected);
    EXPECT_DOUBLE_EQ(s.SilenceStart, 0.5);
    // MyCall is cut to 15 characters.
    EXPECT_EQ(s.MyCall, "HB9ABCDEFGHIJKL");
    EXPECT_EQ(s.Cat[0].CATminMHz, 144);
    EXPECT_EQ(s.Cat[1].CATmaxMHz, 0);
}

TEST_F(LoaderTest, LegacyLanguageCodesAreReplacedInMemoryAndInTheStore) {
    const std::pair<const char*, const char*> cases[] = {
        {"POR", "PTB"}, {"ENG", "ENU"}, {"TCH", "CSY"}, {"DEU", "DEU"}};
    // The loop reuses one store, so from the second pass on the store is in use. Each old code is
    // replaced in memory and in the store, and a current code such as DEU stays.
    for (const auto& [stored, expected] : cases) {
        store.open()->writeBytes("Language", stored);
        TSettings fresh;
        LoadSettings(store, fresh, env);
        EXPECT_EQ(fresh.Language, expected);
        EXPECT_EQ(key()->readBytes("Language", 3).value(), expected);
    }
}

TEST_F(LoaderTest, MissingLanguageFollowsTheSystemWhenItsFileExists) {
    env.systemLanguageId = 0x0407;
    // With no VLNMSG83.DEU in the data folder, the system's language cannot be chosen, and ENU is
    // written.
    load();
    EXPECT_EQ(s.Language, "ENU"); // no German file in the data folder
    writeBytes(dir / "VLNMSG83.DEU", "x\r\n");
    // Clearing the stored code makes the language missing again, so the next load turns to the
    // system once more and now finds the file.
    store.open()->writeBytes("Language", "");
    TSettings fresh;
    LoadSettings(store, fresh, env);
    EXPECT_EQ(fresh.Language, "DEU");
    EXPECT_EQ(key()->readBytes("Language", 3).value(), "DEU");
}

TEST_F(LoaderTest, IotaLastGroupsAreRaisedToTheirFloors) {
    // Worked: every three-digit group of the second text is at or above the default's group, for
    // example 200 over 189 and 120 over 117, so it stays. A text that is too short, holds a
    // non-digit or is empty gets the default.
    const std::pair<const char*, const char*> cases[] = {
        {"100", "189117021198245295098"},
        {"200120030199250300100", "200120030199250300100"},
        {"2x0117021198245295098", "189117021198245295098"},
        {"", "189117021198245295098"},
    };
    for (const auto& [stored, expected] : cases) {
        usedStore();
        store.open()->writeString("IOTALast", stored);
        TSettings fresh;
        LoadSettings(store, fresh, env);
        EXPECT_EQ(key()->readString("IOTALast").value(), expected) << stored;
    }
    // The last case, the empty text, left the default in the store.
    EXPECT_EQ(key()->readString("IOTALast").value(), "189117021198245295098");
}

TEST_F(LoaderTest, SpellingFallsBackToGeneratedCwWhenItsFolderIsMissing) {
    struct Case {
        int keyingWav;
        int speech;
        const char* voice;
        const char* folder; // created under sounds/
        bool cw, cwWav, speechOn;
        const char* wavFolder;
    };
    // Traced: KeyingWAV with no folder falls back to generated CW, and a sounds/cw folder gives
    // WAV spelling from CW. A voice whose folder is missing also falls back to CW but keeps its
    // name as WavFolder. A voice with its folder gives speech, which wins over KeyingWAV.
    const Case cases[] = {
        {1, 0, "ENUM", nullptr, true, false, false, ""},
        {1, 0, "ENUM", "cw", false, true, false, "CW"},
        {0, 1, "XXXX", "ENUM", true, false, false, "XXXX"},
        {0, 1, "ENUF", "ENUF", false, false, true, "ENUF"},
        {1, 1, "ENUF", "ENUF", false, false, true, "ENUF"},
    };
    for (const auto& c : cases) {
        TempDir data;
        if (c.folder)
            std::filesystem::create_directories(data.path() / "sounds" / c.folder);
        env.dataFolder = data.path();
        usedStore();
        {
            auto k = store.open();
            k->writeInteger("KeyingWAV", c.keyingWav);
            k->writeInteger("Speech", c.speech);
            k->writeBytes("LanguageWAV", c.voice);
        }
        TSettings fresh;
        LoadSettings(store, fresh, env);
        EXPECT_EQ(fresh.CwSpelling, c.cw) << c.voice << c.keyingWav;
        EXPECT_EQ(fresh.CwWavSpelling, c.cwWav) << c.voice << c.keyingWav;
        EXPECT_EQ(fresh.SpeechSpelling, c.speechOn) << c.voice << c.keyingWav;
        EXPECT_EQ(fresh.WavFolder, c.wavFolder) << c.voice << c.keyingWav;
        EXPECT_EQ(key()->readInteger("Speech").value(), c.speech); // corrections are not written back
    }
}

TEST_F(LoaderTest, LateDxccBackgroundMakesAnOldTextColourReadable) {
    usedStore();
    // Only the text colour is stored, so its value moves to the DXCC background, the text turns
    // white, and the stored text colour is left unchanged.
    store.open()->writeInteger("ColDXCCW", 33023);
    load();
    EXPECT_EQ(s.Colors.ColDXCCW, 0xFFFFFF);
    EXPECT_EQ(s.Colors.ColBkDXCCW, 33023);
    EXPECT_EQ(key()->readInteger("ColDXCCW").value(), 33023); // only the background is written
    EXPECT_EQ(key()->readInteger("ColBkDXCCW").value(), 33023);
    EXPECT_EQ(s.Colors.ColDXCCnew, 0x00FFFF);
}

TEST_F(LoaderTest, ListsAreParsedFromTheirSeparators) {
    {
        auto k = store.open();
        // Call and prefix are split by 0x01, and each pair ends with 0x02. The pair with an empty
        // call is dropped, and calls are upper-cased and padded to 12 characters and prefixes to
        // 4.
        k->writeString("DXCClink", "k1abc\x01kh\x02\x01XX\x02VP8A\x01VP8\x02");
        // Each seek call ends with 0x01. The empty one is skipped, the long one is cut to 12
        // characters, and the text after the last separator is not taken.
        k->writeString("SeekCall", "3y0j\x01\x01ve0abcdefghijklm\x01unterminated");
        k->writeString("ChatGroups", std::string(10, '\x01'));
    }
    LoadDxccLinks(store, s);
    LoadSeekCalls(store, s);
    LoadChatGroups(store, s);
    ASSERT_EQ(s.DxccLinks.size(), 2u);
    EXPECT_EQ(s.DxccLinks[0].Call, "K1ABC       ");
    EXPECT_EQ(s.DxccLinks[0].Prefix, "KH  ");
    EXPECT_EQ(s.DxccLinks[1].Call, "VP8A        ");
    EXPECT_EQ(s.SeekCalls, (std::vector<std::string>{"3Y0J        ", "VE0ABCDEFGHI"}));
    // Ten separators hold only empty names, so the list stays empty. Below, names are upper-cased
    // and empty ones skipped.
    EXPECT_TRUE(s.ChatGroupList.empty());

    store.open()->writeString("ChatGroups", "\x01qrp\x01\x01"
                                            "dx-group\x01");
    LoadChatGroups(store, s);
    EXPECT_EQ(s.ChatGroupList, (std::vector<std::string>{"QRP", "DX-GROUP"}));
}

TEST_F(LoaderTest, UnusableStoreKeepsTheBuiltInValues) {
    writeBytes(store.path(), "not a database at all, and it must stay so");
    // MyCall is set before loading so the check can show that a built-in value survives the failed
    // open.
    s.MyCall = "BUILTIN";
    load();
    EXPECT_EQ(s.MyCall, "BUILTIN");
    EXPECT_EQ(s.MaxLinesMonitor, 1000);
    // The load neither repairs nor replaces the file it could not use.
    EXPECT_EQ(readBytes(store.path()), "not a database at all, and it must stay so");
    EXPECT_FALSE(store.error().empty());
}
