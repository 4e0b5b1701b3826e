/*
 * Tests the Save* writers by round trip through LoadSettings. The fixture loads settings from a
 * fresh store in a temp folder at SetUp. Each test then changes fields of s, calls a writer and
 * compares the result with reload(), which runs LoadSettings into a fresh TSettings. Some tests
 * read raw names through store.open(false) to check the stored spelling and the values the writers
 * compose.
 */
#include "SettingsWriters.h"
#include "SettingsLoader.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Members are built in the order they are declared, so dir must come before store, whose path is
// inside it.
class WritersTest : public ::testing::Test {
protected:
    TempDir dir;
    SettingsStore store{dir / "settings.sqlite"};
    LoadEnvironment env;
    TSettings s;

    // Loading first gives s every value a start-up would, so a writer never saves fields that were
    // left unset.
    void SetUp() override {
        env.dataFolder = dir.path();
        LoadSettings(store, s, env);
    }
    TSettings reload() {
        TSettings fresh;
        LoadSettings(store, fresh, env);
        return fresh;
    }
};

} // namespace

TEST_F(WritersTest, CatWriterSpellingReachesTheLoadersValue) {
    s.Cat[0].CATport = 7;
    s.Cat[1].CATport = 9;
    s.Cat[1].CATBaudIndex = 7;
    s.Cat[1].CATRtsHigh = true;
    s.Cat[1].CATminBand = 12;
    s.Cat[0].CATRigctldHost = "shack-pi.local";
    s.Cat[1].CATRigctldPort = 4533;
    SaveOptCAT(store, s);
    const TSettings back = reload();
    EXPECT_EQ(back.Cat[0].CATRigctldHost, "shack-pi.local");
    EXPECT_EQ(back.Cat[0].CATRigctldPort, 4532);
    EXPECT_EQ(back.Cat[1].CATRigctldHost, "127.0.0.1");
    EXPECT_EQ(back.Cat[1].CATRigctldPort, 4533);
    EXPECT_EQ(back.Cat[0].CATport, 7);
    EXPECT_EQ(back.Cat[1].CATport, 9);
    EXPECT_EQ(back.Cat[1].CATBaudIndex, 7);
    EXPECT_TRUE(back.Cat[1].CATRtsHigh);
    EXPECT_EQ(back.Cat[1].CATminMHz, 70);
    auto key = store.open(false);
    EXPECT_EQ(key->readInteger("CATport").value(), 7);
    EXPECT_EQ(key->readInteger("CATPortSettings2").value(), 7 + 8 + 32);
    const auto names = key->valueNames();
    // The writer must reuse the stored spelling "CATport", so no second row under "CATPort"
    // appears.
    EXPECT_EQ(std::count(names.begin(), names.end(), "CATport"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "CATPort"), 0);
}

// Seek calls are padded to 12 characters with their leading spaces dropped. Chat groups are
// upper-cased with the empty entry removed, and the writer writes them back into s, which is why
// those two checks look at s rather than b.
TEST_F(WritersTest, EveryGroupRoundTrips) {
    s.MyCall = "HB9XYZ";
    s.MyLat = -33.5;
    s.Interface = 2;
    s.SerialFlowIndex = 1;
    s.TNCINI = "MYCALL HB9XYZ\r\nCONNECT";
    s.AlarmOnMode = false;
    s.AcceptMode = {true, false, true};
    s.BeepBandVHF[5] = false;
    s.CwSpeedLpm = 60;
    s.CwPitchHz = 700;
    s.StartSilence = 1380;
    s.ShowChat = false;
    s.AlarmWWV = true;
    s.ArchiveTalk = false;
    s.RejectZone[40] = true;
    s.SeekCalls = {"3Y0J        ", " FT5ZM "};
    s.ChatGroupList = {"qrp", "", "cw"};
    s.IotaLast[0] = 200;
    s.Shortcut[8] = "SH/FILTER";
    s.MaxInactivity = 30;
    s.MaxLinesDX = 3000;
    s.Password = "NEWPW";
    s.Colors.ColConn = 0x123456;
    s.BkTransparent[0] = true;
    s.FontTX.Italic = true;
    s.LotwAlarms = true;
    SaveAllOptionGroups(store, s);
    // CwUnitMs is changed in s by the save itself, derived from the new sound settings.
    EXPECT_EQ(s.CwUnitMs, 104); // recomputed by the sound group

    const TSettings b = reload();
    // Reads the seek calls into s, so the check on SeekCalls below uses s.
    LoadSeekCalls(store, s);
    EXPECT_EQ(b.MyCall, "HB9XYZ");
    EXPECT_DOUBLE_EQ(b.MyLat, -33.5);
    EXPECT_EQ(b.Interface, 2);
    EXPECT_EQ(b.SerialFlowIndex, 1);
    EXPECT_EQ(b.TNCINI, "MYCALL HB9XYZ\r\nCONNECT");
    EXPECT_FALSE(b.AlarmOnMode);
    EXPECT_FALSE(b.AcceptMode[1]);
    EXPECT_FALSE(b.BeepBandVHF[5]);
    EXPECT_EQ(b.CwSpeedLpm, 60);
    EXPECT_EQ(b.CwPitchHz, 700);
    EXPECT_EQ(b.StartSilence, 1380);
    EXPECT_FALSE(b.ShowChat);
    EXPECT_TRUE(b.AlarmWWV);
    EXPECT_FALSE(b.ArchiveTalk);
    EXPECT_TRUE(b.RejectZone[40]);
    EXPECT_EQ(s.SeekCalls, (std::vector<std::string>{"3Y0J        ", "FT5ZM       "}));
    EXPECT_EQ(s.ChatGroupList, (std::vector<std::string>{"QRP", "CW"})); // reloaded by the writer
    EXPECT_EQ(b.IotaLast[0], 200);
    EXPECT_EQ(b.Shortcut[8], "SH/FILTER");
    EXPECT_EQ(b.MaxInactivity, 30);
    EXPECT_EQ(b.MaxLinesDX, 3000);
    EXPECT_EQ(b.Password, "NEWPW");
    EXPECT_EQ(b.Colors.ColConn, 0x123456);
    EXPECT_TRUE(b.BkTransparent[0]);
    EXPECT_TRUE(b.FontTX.Italic);
    EXPECT_TRUE(b.LotwAlarms);
}

// With only the loaded defaults, the DX2 writer composes WantedSpotsAlarm as 8 and writes IOTALast
// as one string of digits.
TEST_F(WritersTest, WritersComposeOnlyTheirBits) {
    SaveOptDX2(store, s);
    auto key = store.open(false);
    EXPECT_EQ(key->readInteger("WantedSpotsAlarm").value(), 8);
    EXPECT_EQ(key->readString("IOTALast").value(), "189117021198245295098");
}

TEST_F(WritersTest, SiteIsStoredWithoutSchemeAndTrailingSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"  HtTp://www.example.org/ ", "www.example.org"},
        {"files.example.net\\", "files.example.net"},
        {"example.com//", "example.com/"},
        {"https://example.com", "https://example.com"},
    };
    for (const auto& [typed, stored] : cases) {
        s.VELUNAsite = typed;
        SaveOptLotw(store, s);
        EXPECT_EQ(store.open(false)->readString("VELUNAsite").value(), stored) << typed;
    }
}

// With a 1920 by 1080 screen, the negative left and top become 0 and the width of 3000 becomes
// 1920, while a height of 500 already fits and is kept.
TEST_F(WritersTest, WindowStateIsKeptInsideTheScreen) {
    s.MainFormLeft = -20;
    s.MainFormTop = -5;
    s.MainFormWidth = 3000;
    s.MainFormHeight = 500;
    s.CustomColors[3] = "ColorD=00FF00FF";
    SaveWindowState(store, s, 1920, 1080);
    const TSettings b = reload();
    EXPECT_EQ(b.MainFormLeft, 0);
    EXPECT_EQ(b.MainFormTop, 0);
    EXPECT_EQ(b.MainFormWidth, 1920);
    EXPECT_EQ(b.MainFormHeight, 500);
    EXPECT_EQ(b.CustomColors[3], "ColorD=00FF00FF");
}

// A file that is not a database makes the writer leave it byte for byte; only the in-memory value
// changes.
TEST_F(WritersTest, AStoreThatCannotBeOpenedIsNotWritten) {
    writeBytes(store.path(), "garbage that is no database");
    s.MyCall = "CHANGED";
    SaveOptStn(store, s);
    EXPECT_EQ(s.MyCall, "CHANGED"); // the in-memory value stays changed
    EXPECT_EQ(readBytes(store.path()), "garbage that is no database");
}
