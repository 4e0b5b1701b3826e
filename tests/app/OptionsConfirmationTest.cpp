// OK in the options dialog on an engine without connections: what each group takes into the settings and the
// store, the coordinate, DXCC link and LoTW checks with their messages, the change of language, and the
// values the dialog does not own.

#include "CoordinateText.h"
#include "OptionsConfirmationRig.h"
#include "SettingsLoader.h"
#include "SettingsWriters.h"

#include <gtest/gtest.h>
#include <set>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Start of the error box for a bad coordinate; the test appends ": Latitude" or ": Longitude" to
// name the field.
const std::string kCoordinateOutOfRange = "Value not valid or out of range";
// Exact text of the error box shown when LoTW search is ticked but no LOTW1.TXT with content is
// found.
const std::string kLotwMessage = "The LoTW user file LOTW1.TXT is missing or empty.\n"
                                 "Get it with \"Update LoTW DB from Internet\" in the Tools menu.";

// The names whose store lines differ between two exports.
std::set<std::string> changedNames(const std::map<std::string, std::string>& before,
                                   const std::map<std::string, std::string>& after) {
    // Collects names whose line differs: changed or added names from the first loop, removed ones
    // from the second. Example: before {A:1, B:2} and after {A:1, C:3} give {B, C}.
    std::set<std::string> names;
    for (const auto& [name, line] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != line)
            names.insert(name);
    }
    for (const auto& [name, line] : before) {
        if (!after.count(name))
            names.insert(name);
    }
    return names;
}

} // namespace

// Leading and trailing spaces, a sign, an exponent and a dot at either end are read; a comma, hex,
// a doubled sign, trailing letters, nan, infinities and a value too large for a double (1e999)
// give no number.
TEST(CoordinateText, ReadsTheNumberOfAField) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"46.2", 46.2},
        {" 7.25 ", 7.25},
        {"+5", 5.0},
        {"-5", -5.0},
        {"5e1", 50.0},
        {"0", 0.0},
        {"46.", 46.0},
        {".25", 0.25},
        {"46.1875", 46.1875},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1,5", std::nullopt},
        {"+-5", std::nullopt},
        {"0x10", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coordinateFromText(c.text), c.value) << '"' << c.text << '"';
    // coordinateWithin drops the sign and allows the bound itself: "-90" within 90 gives 90, while
    // 90.0001 is refused; the direction comes from the south and west ticks instead.
    EXPECT_EQ(coordinateWithin("-90", 90), 90.0);
    EXPECT_EQ(coordinateWithin("90.0001", 90), std::nullopt);
    EXPECT_EQ(coordinateWithin("180", 180), 180.0);
}

TEST(OptionsConfirmation, ACoordinateThatIsNoNumberOrOutOfRangeKeepsThePositionAndTheRestIsStored) {
    OptionsConfirmationRig rig;
    rig.start();
    struct Case {
        const char* latitude;
        bool south;
        const char* longitude;
        bool west;
        double lat; // expected, 46.2 being the position before
        double lon; // 6.1 before
        std::vector<std::string> boxes;
    };
    const std::string badLat = kCoordinateOutOfRange + ": Latitude";
    const std::string badLong = kCoordinateOutOfRange + ": Longitude";
    // Each bad field keeps its own old value while a good one is taken: "91" keeps latitude 46.2,
    // but "7.5" with west gives -7.5; "90" south and "180" west are accepted at the bounds.
    const Case cases[] = {
        {"91", false, "7.5", true, 46.2, -7.5, {badLat}},
        {"abc", false, "7.5", false, 46.2, 7.5, {badLat}},
        {"45.5", true, "180.5", false, -45.5, 6.1, {badLong}},
        {"nan", false, "inf", false, 46.2, 6.1, {badLat, badLong}},
        {"", false, "", false, 46.2, 6.1, {badLat, badLong}},
        {"90", true, "180", true, -90, -180, {}},
        {" 12.25 ", false, "0", false, 12.25, 0, {}},
    };
    // Gives each round its own TNCINI text, so reading it back from the store proves this round
    // wrote the station group.
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + " / " + c.longitude);
        // Every round starts from the position before the checks.
        rig.settings().MyLat = 46.2;
        rig.settings().MyLong = 6.1;
        // Cleared per round so that shownTexts holds only this round's boxes.
        rig.notifier.clear();
        OptionsForm form = rig.form();
        form.latitudeText = c.latitude;
        form.south = c.south;
        form.longitudeText = c.longitude;
        form.west = c.west;
        // A 19-character call is cut to its first 15 characters, as the checks on the settings and
        // the store show.
        form.values.MyCall = "DL1ABCDEFGHIJKLMNOP";
        form.values.TNCINI = "MYCALL DL1ABC " + std::to_string(++round);

        const OptionsOutcome outcome = rig.confirm(form);

        EXPECT_EQ(rig.notifier.shownTexts(), c.boxes);
        for (const Box& box : rig.notifier.shown())
            EXPECT_EQ(box.kind, BoxKind::Error);
        // A refused coordinate turns the dialog to the Local page but, unlike an unknown DXCC
        // link, does not keep it open.
        if (c.boxes.empty())
            EXPECT_FALSE(outcome.showPage.has_value());
        else
            EXPECT_EQ(outcome.showPage, OptionsPageId::Local);
        EXPECT_FALSE(outcome.closeBlocked); // the dialog still closes
        EXPECT_DOUBLE_EQ(rig.settings().MyLat, c.lat);
        EXPECT_DOUBLE_EQ(rig.settings().MyLong, c.lon);
        // MyLatRad follows MyLat in radians, so 46.2 gives about 0.8063 and -90 about -1.5708.
        EXPECT_DOUBLE_EQ(rig.settings().MyLatRad, c.lat * 3.1415926535897932385 / 180);
        EXPECT_EQ(rig.settings().MyCall, "DL1ABCDEFGHIJKL");
        // The store receives the station values in every case, and the other groups go on.
        EXPECT_DOUBLE_EQ(*rig.storeKey()->readDouble("MyLat"), c.lat);
        EXPECT_DOUBLE_EQ(*rig.storeKey()->readDouble("MyLong"), c.lon);
        EXPECT_EQ(rig.storeKey()->readString("MyCall"), "DL1ABCDEFGHIJKL");
        EXPECT_EQ(rig.storeKey()->readString("TNCINI"), form.values.TNCINI);
    }
}

TEST(OptionsConfirmation, AnUnknownDxccLinkKeepsTheDialogOpenAndTheListsAreStoredAnyway) {
    OptionsConfirmationRig rig;
    rig.start();
    // The shipped database lists Kingman Reef (KH5K) as deleted.
    const DxccDatabase& db = rig.engine->parts().dxcc();
    // findExact returns the entity's index, expected above zero here.
    const int kingman = db.findExact("KH5K");
    ASSERT_GT(kingman, 0);
    ASSERT_TRUE(db.record(kingman).deleted());

    OptionsForm form = rig.form();
    form.dxccLinkRows[0] = {"DL1ABC", "DL"};
    form.dxccLinkRows[2] = {"W1XYZ", ""}; // half a link is no link
    form.dxccLinkRows[3] = {" K1KH ", "KH5K"};
    // A row whose call is only spaces is dropped together with its prefix, as the stored DXCClink
    // string has no entry for it; the row-3 call is stored trimmed.
    form.dxccLinkRows[5] = {"   ", "DL"};
    form.dxccLinkRows[7] = {"VK9ABC", "QQQ"};
    form.seekCallRows[0] = " W1AW ";
    form.seekCallRows[4] = "JA1XYZ";
    form.seekCallRows[6] = "   ";
    form.noAlarmCallRows[1] = "F5XYZ";

    const OptionsOutcome outcome = rig.confirm(form);

    // Unknown prefixes block the close and turn the dialog to the Extras page, yet the lists are
    // still stored, as the store checks below show.
    EXPECT_TRUE(outcome.closeBlocked);
    EXPECT_EQ(outcome.showPage, OptionsPageId::Extras);
    EXPECT_EQ(outcome.linkRow, 7); // the last link found wrong holds the selection
    // A deleted entity counts as not found just like an unknown one; the prefix in the message is
    // padded to four characters, so QQQ gains a space.
    EXPECT_EQ(rig.notifier.shown(), (std::vector<Box>{{BoxKind::Warning, "Prefix not found: KH5K"},
                                                      {BoxKind::Warning, "Prefix not found: QQQ "}}));

    // Each kept link is stored as its call, a 0x01 byte, its prefix and a 0x02 byte, including the
    // links whose prefix was refused.
    EXPECT_EQ(rig.storeKey()->readString("DXCClink"), "DL1ABC\x01"
                                                      "DL\x02"
                                                      "K1KH\x01"
                                                      "KH5K\x02"
                                                      "VK9ABC\x01"
                                                      "QQQ\x02");
    // Seek calls are trimmed, blank rows dropped, and each call is followed by a 0x01 byte.
    EXPECT_EQ(rig.storeKey()->readString("SeekCall"), "W1AW\x01JA1XYZ\x01");
    EXPECT_EQ(rig.storeKey()->readString("CallNoAlarms"), "F5XYZ\x01");
    // The lists in memory are read back from the store.
    ASSERT_EQ(rig.settings().DxccLinks.size(), 3u);
    // Read back from the store, calls are padded to 12 characters and prefixes to 4.
    EXPECT_EQ(rig.settings().DxccLinks[1].Call, "K1KH        ");
    EXPECT_EQ(rig.settings().DxccLinks[1].Prefix, "KH5K");
    EXPECT_EQ(rig.settings().SeekCalls, (std::vector<std::string>{"W1AW        ", "JA1XYZ      "}));

    // The operator corrects the links and confirms again: the dialog may close.
    rig.notifier.clear();
    // With both refused prefixes replaced by known ones, the second OK refuses no link.
    form.dxccLinkRows[3] = {"K1KH", "KH5"};
    form.dxccLinkRows[7] = {"VK9ABC", "VK9C"};
    const OptionsOutcome corrected = rig.confirm(form);
    EXPECT_FALSE(corrected.closeBlocked);
    EXPECT_FALSE(corrected.showPage.has_value());
    // linkRow is -1 when no link was refused.
    EXPECT_EQ(corrected.linkRow, -1);
    EXPECT_TRUE(rig.notifier.shown().empty()) << rig.notifier.shown().front().text;
    // Index 2 is the third kept link, the row-7 one, so the corrected prefix reached the settings.
    EXPECT_EQ(rig.settings().DxccLinks[2].Prefix, "VK9C");
}

TEST(OptionsConfirmation, ChatGroupsAreTrimmedStoredAsTenAndReadBack) {
    OptionsConfirmationRig rig;
    rig.start();
    OptionsForm form = rig.form();
    // Ten fields, two of them filled and one holding only spaces.
    form.chatFields = {"", " vhf ", "", "CONTEST", "", "", "", "", "", "  "};
    rig.confirm(form);
    // The store keeps all ten slots, each trimmed, in the case as typed and followed by a 0x01
    // byte; the list in memory drops the empty ones and is upper case.
    EXPECT_EQ(rig.storeKey()->readString("ChatGroups"), "\x01vhf\x01\x01"
                                                        "CONTEST\x01\x01\x01\x01\x01\x01\x01");
    EXPECT_EQ(rig.settings().ChatGroupList, (std::vector<std::string>{"VHF", "CONTEST"}));
}

TEST(OptionsConfirmation, TheColourPickersCustomColoursAreKeptAndSavedAtExit) {
    OptionsConfirmationRig rig;
    rig.start();
    OptionsForm form = rig.form();
    // The confirmed custom colour stays in the settings, and SaveWindowState writes index 2 under
    // the name CustomColorC.
    form.values.CustomColors[2] = "ColorC=00332211";
    rig.confirm(form);
    EXPECT_EQ(rig.settings().CustomColors[2], "ColorC=00332211");
    SaveWindowState(rig.engine->store(), rig.settings(), 1920, 1080);
    EXPECT_EQ(rig.storeKey()->readString("CustomColorC"), "ColorC=00332211");
}

TEST(OptionsConfirmation, LotwSearchNeedsAUserFileWithSomethingInIt) {
    struct Case {
        const char* what;
        const char* fileName; // none: no file
        std::string content;
        bool accepted;
    };
    // The user file is written after start, so it is looked for when OK is pressed; a lower-case
    // file name is found too, and an empty file counts as none.
    const Case cases[] = {
        {"no user file", nullptr, "", false},
        {"an empty user file", "LOTW1.TXT", "", false},
        {"a user file", "LOTW1.TXT", "DL1ABC\r\n", true},
        {"a user file spelt in lower case", "lotw1.txt", "DL1ABC\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OptionsConfirmationRig rig;
        rig.start(); // without a user file: search is off for the run, the store keeps it on
        if (c.fileName)
            writeBytes(rig.dir / c.fileName, c.content);
        ASSERT_FALSE(rig.settings().LotwSearch);
        ASSERT_EQ(rig.storeKey()->readInteger("LOTW"), 1);
        const std::string siteBefore = rig.settings().VELUNAsite;

        OptionsForm form = rig.form();
        form.values.LotwSearch = true;
        form.values.LotwPortable = true;
        form.values.LotwAlarms = true;
        // The site is trimmed and loses its scheme, whatever its case, and its trailing slash,
        // leaving lotw.example.org.
        form.values.VELUNAsite = " Http://lotw.example.org/ ";
        form.values.Cat[0].CATTxvr = 4; // a later group
        form.values.FontTX.Size = 12;   // an earlier one
        rig.confirm(form);

        if (c.accepted) {
            EXPECT_TRUE(rig.notifier.shown().empty());
            EXPECT_TRUE(rig.settings().LotwSearch);
            EXPECT_EQ(rig.settings().VELUNAsite, "lotw.example.org");
            // With search, portable and alarms all ticked, the store's LOTW value becomes 7.
            EXPECT_EQ(rig.storeKey()->readInteger("LOTW"), 7);
            EXPECT_EQ(rig.storeKey()->readString("VELUNAsite"), "lotw.example.org");
        } else {
            // On refusal the three LoTW ticks are cleared, and neither the run nor the store takes
            // the new site.
            EXPECT_EQ(rig.notifier.shown(), (std::vector<Box>{{BoxKind::Error, kLotwMessage}}));
            EXPECT_FALSE(rig.settings().LotwSearch);
            EXPECT_FALSE(rig.settings().LotwPortable);
            EXPECT_FALSE(rig.settings().LotwAlarms);
            EXPECT_EQ(rig.settings().VELUNAsite, siteBefore);
            EXPECT_EQ(rig.storeKey()->readInteger("LOTW"), 1);
            EXPECT_EQ(rig.storeKey()->readString("VELUNAsite"), siteBefore);
        }
        // Groups on both sides of the LoTW group are stored whether or not it was refused.
        EXPECT_EQ(rig.storeKey()->readInteger("CATTxvr"), 4);
        EXPECT_EQ(rig.storeKey()->readInteger("FontSizeTX"), 12);
    }
}

TEST(OptionsConfirmation, LotwSearchSwitchedOffNeedsNoUserFile) {
    OptionsConfirmationRig rig;
    rig.start();
    OptionsForm form = rig.form();
    form.values.LotwSearch = false;
    // A trailing backslash is dropped like a trailing slash; with search off no user file is
    // needed and LOTW is stored as 0.
    form.values.VELUNAsite = "updates.example.org\\";
    rig.confirm(form);
    EXPECT_TRUE(rig.notifier.shown().empty());
    EXPECT_EQ(rig.storeKey()->readInteger("LOTW"), 0);
    EXPECT_EQ(rig.storeKey()->readString("VELUNAsite"), "updates.example.org");
}

TEST(OptionsConfirmation, AChangedLanguageReadsItsFileIntoTheTexts) {
    OptionsConfirmationRig rig;
    rig.writeLanguageFile("DEU", "Eintrag");
    rig.start();
    // Text 7 of the shipped English file is "&Quit"; after the change it must come from the new
    // file.
    ASSERT_EQ(rig.engine->texts()[7], "&Quit");

    OptionsForm form = rig.form();
    ASSERT_EQ(form.languageItem, "ENU (english)");
    form.languageItem = "DEU (german/deutsch)";
    // Cat[1] is stored as CATport2, showing that the groups after the general group still run
    // after a language change.
    form.values.Cat[1].CATport = 9; // after the general group
    const OptionsOutcome outcome = rig.confirm(form);

    EXPECT_TRUE(outcome.languageChanged);
    EXPECT_FALSE(outcome.fatal.has_value());
    EXPECT_TRUE(rig.notifier.boxes().empty());
    EXPECT_EQ(rig.engine->texts()[7], "Eintrag 7");
    // The test file holds 340 entries, so 340 is the last index it can fill.
    EXPECT_EQ(rig.engine->texts()[340], "Eintrag 340");
    EXPECT_EQ(rig.settings().Language, "DEU");
    EXPECT_EQ(rig.storeKey()->readBytes("Language", 3), "DEU");
    EXPECT_EQ(rig.storeKey()->readInteger("CATport2"), 9);

    // The messages of the following groups speak the new language.
    rig.notifier.clear();
    form = rig.form();
    form.latitudeText = "100";
    // Latitude 100 is out of range; its box is built from texts 263 and 120 joined by ": ", just
    // as the English box joins kCoordinateOutOfRange and "Latitude".
    const OptionsOutcome again = rig.confirm(form);
    EXPECT_FALSE(again.languageChanged); // the same language: nothing read
    EXPECT_EQ(rig.notifier.shownTexts(), (std::vector<std::string>{"Eintrag 263: Eintrag 120"}));
}

TEST(OptionsConfirmation, NoLanguageChosenKeepsTheLanguage) {
    OptionsConfirmationRig rig;
    rig.start();
    OptionsForm form = rig.form();
    // An empty language item is no choice: the language stays ENU and no file is read.
    form.languageItem.clear();
    const OptionsOutcome outcome = rig.confirm(form);
    EXPECT_FALSE(outcome.languageChanged);
    EXPECT_EQ(rig.settings().Language, "ENU");
    EXPECT_EQ(rig.storeKey()->readBytes("Language", 3), "ENU");
}

TEST(OptionsConfirmation, ALanguageFileThatCannotBeUsedEndsTheRunAndTheStoreKeepsTheOldLanguage) {
    OptionsConfirmationRig rig;
    // 339 entries is one short of the 340 the engine needs, which makes the change fatal.
    rig.writeLanguageFile("FRA", "Texte", 339);
    rig.start();
    const int fontSize = rig.settings().FontRX.Size;

    OptionsForm form = rig.form();
    // The string is split after \xe7 so that the hex escape does not take in the letters that
    // follow.
    form.languageItem = "FRA (french/fran\xe7"
                        "ais)";
    form.values.PrLen = 70;                 // the general group itself
    form.values.FontRX.Size = fontSize + 3; // a group after it
    form.values.ScriptRXtimer = 15;         // a group before it
    const OptionsOutcome outcome = rig.confirm(form);

    const std::string missing = "Missing line(s) in the language file, can't start VELUNA";
    ASSERT_TRUE(outcome.fatal.has_value());
    EXPECT_EQ(*outcome.fatal, missing);
    EXPECT_FALSE(outcome.languageChanged);
    EXPECT_EQ(rig.notifier.shown(), (std::vector<Box>{{BoxKind::Error, missing}}));
    // The next start must not fail on the same file.
    EXPECT_EQ(rig.storeKey()->readBytes("Language", 3), "ENU");
    // PrLen belongs to the same general group and is stored, so only the language itself keeps its
    // old value.
    EXPECT_EQ(rig.storeKey()->readInteger("PrLen"), 70);
    EXPECT_EQ(rig.storeKey()->readInteger("ScriptRXtimer"), 15);
    // The run ends at once: nothing after the general group is taken.
    EXPECT_EQ(rig.storeKey()->readInteger("FontSizeRX"), fontSize);
    EXPECT_EQ(rig.settings().FontRX.Size, fontSize);
}

TEST(OptionsConfirmation, TheSerialGroupIsTakenOnlyWhenTheTerminalChoicesWereTouched) {
    OptionsConfirmationRig rig;
    // The store holds COMPortNr 3 before start, so an untouched terminal page must leave port 3.
    rig.integer("COMPortNr", 3);
    rig.start();
    struct Case {
        const char* what;
        bool portsChanged;
        std::int32_t interface;
        std::string item;
        int count;
        std::int32_t port; // expected
        std::int32_t storedInterface;
        std::int32_t storedSettings;
    };
    // Index 5 (38400 baud), flow 1 (CTS/RTS), 7 data bits, 2 stop bits, even parity.
    const std::int32_t changedSettings = 5 * 4 + 1 * 32 + 0 * 256 + 1 * 512 + 2 * 1024;
    // Cases run in order on one rig, so each starts from what the one before stored: an empty item
    // or no ports give port 1, and the telnet case keeps the 1 set before it. The five indexes
    // give 5*4 + 1*32 + 0*256 + 1*512 + 2*1024 = 2612, while the untouched case keeps 364.
    const Case cases[] = {
        {"untouched", false, kInterfaceSerial, "COM5 (/dev/ttyS4)", 2, 3, kInterfaceTelnet, 364},
        {"a port chosen", true, kInterfaceSerial, "COM5 (/dev/ttyS4)", 2, 5, kInterfaceSerial,
         changedSettings},
        {"serial without a chosen port", true, kInterfaceSerial, "", 2, 1, kInterfaceSerial, changedSettings},
        {"serial without ports", true, kInterfaceSerial, "", 0, 1, kInterfaceSerial, changedSettings},
        {"telnet keeps its port", true, kInterfaceTelnet, "", 0, 1, kInterfaceTelnet, changedSettings},
        {"packet engine, a port chosen", true, kInterfacePacketEngine, "COM12", 3, 12, kInterfacePacketEngine,
         changedSettings},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OptionsForm form = rig.form();
        form.portsChanged = c.portsChanged;
        form.values.Interface = c.interface;
        form.comPortItem = c.item;
        form.comPortCount = c.count;
        form.values.SerialBaudIndex = 5;
        form.values.SerialFlowIndex = 1;
        form.values.SerialDataBitsIndex = 0;
        form.values.SerialStopBitsIndex = 1;
        form.values.SerialParityIndex = 2;
        rig.confirm(form);
        EXPECT_EQ(rig.settings().COMPortNr, c.port);
        EXPECT_EQ(rig.settings().Interface, c.storedInterface);
        EXPECT_EQ(rig.storeKey()->readInteger("COMPortNr"), c.port);
        EXPECT_EQ(rig.storeKey()->readInteger("Interface"), c.storedInterface);
        EXPECT_EQ(rig.storeKey()->readInteger("COMPortSettings"), c.storedSettings);
        EXPECT_TRUE(rig.notifier.shown().empty()); // an engine without connections opens nothing
    }
}

TEST(OptionsConfirmation, RunAutomaticallyCountsOnlyWhileThereIsAQuickConnection) {
    OptionsConfirmationRig rig;
    rig.start();
    struct Case {
        bool enabled;
        bool ticked;
        bool autoConnect;
    };
    // AutoConnect is kept only when a quick connection exists and the box is ticked; a tick
    // without a quick connection is stored as false.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        OptionsForm form = rig.form();
        form.values.QuickConnect = c.enabled ? "CONNECT DXNODE" : "";
        form.autoConnectEnabled = c.enabled;
        form.values.AutoConnect = c.ticked;
        rig.confirm(form);
        EXPECT_EQ(rig.settings().AutoConnect, c.autoConnect);
        EXPECT_EQ(rig.storeKey()->readBool("AutoConnect"), c.autoConnect);
    }
}

TEST(OptionsConfirmation, TheRecordedSpellingsPlayFromTheirFolder) {
    OptionsConfirmationRig rig;
    rig.start();
    struct Case {
        const char* what;
        bool cw, cwWav, speech;
        const char* voice;
        const char* folder; // expected
    };
    // Cases run in order: recordings use the CW folder, speech takes ENUF from the voice ENUFX,
    // and the last two keep the ENUF the speech case set.
    const Case cases[] = {
        {"CW from recordings", false, true, false, "ENUF", "CW"},
        {"speech", false, false, true, "ENUFX", "ENUF"},
        {"generated CW keeps the folder", true, false, false, "ENUM", "ENUF"},
        {"no spelling keeps it too", false, false, false, "ENUM", "ENUF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OptionsForm form = rig.form();
        form.values.CwSpelling = c.cw;
        form.values.CwWavSpelling = c.cwWav;
        form.values.SpeechSpelling = c.speech;
        form.values.SpeechVoice = c.voice;
        form.values.CwSpeedLpm = 100;
        rig.confirm(form);
        EXPECT_EQ(rig.settings().WavFolder, c.folder);
        // At 100 letters per minute the derived unit length is 62 ms in each case.
        EXPECT_EQ(rig.settings().CwUnitMs, 62);
        EXPECT_EQ(rig.storeKey()->readInteger("KeyingWAV"), c.cwWav ? 1 : 0);
    }
    // The voice of the last case is what LanguageWAV holds.
    EXPECT_EQ(rig.storeKey()->readBytes("LanguageWAV", 4), "ENUM");
}

TEST(OptionsConfirmation, ACivAddressNoRadioCanHaveIsRefusedAndTheRadioKeepsItsAddress) {
    OptionsConfirmationRig rig;
    rig.start();
    // Only Transceiver 2, which is Cat[1], is changed; 0x7F is the highest address accepted.
    const struct {
        std::int32_t type, civ;
        std::int32_t kept; // the address afterwards, 0x5C before
        std::vector<std::string> boxes;
    } cases[] = {
        {4, 0x7F, 0x7F, {}},
        {4,
         0x94,
         0x5C,
         {"Transceiver 2: the CI-V address 0x94 is outside the addresses VELUNA sends to (0x00 to 0x7F); the "
          "address "
          "stays "
          "0x5C."}},
        {4,
         0xE5,
         0x5C,
         {"Transceiver 2: the CI-V address 0xE5 is outside the addresses VELUNA sends to (0x00 to 0x7F); the "
          "address "
          "stays "
          "0x5C."}},
        {4,
         0xFF,
         0x5C,
         {"Transceiver 2: the CI-V address 0xFF is outside the addresses VELUNA sends to (0x00 to 0x7F); the "
          "address "
          "stays "
          "0x5C."}},
        {1, 0xE5, 0xE5, {}}, // only an Icom has an address
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.civ);
        // Reset per case so that a refused address is shown to stay 0x5C rather than what an
        // earlier case left.
        rig.settings().Cat[1].CATciv = 0x5C;
        rig.notifier.clear();
        OptionsForm form = rig.form();
        form.values.Cat[1].CATTxvr = c.type;
        form.values.Cat[1].CATciv = c.civ;
        form.values.Cat[1].CATport = 9;
        const OptionsOutcome outcome = rig.confirm(form);
        EXPECT_EQ(rig.notifier.shownTexts(), c.boxes);
        // A box goes together with the CAT page being shown.
        EXPECT_EQ(outcome.showPage.has_value(), !c.boxes.empty());
        if (outcome.showPage) {
            EXPECT_EQ(*outcome.showPage, OptionsPageId::Cat);
        }
        EXPECT_EQ(rig.settings().Cat[1].CATciv, c.kept);
        EXPECT_EQ(rig.storeKey()->readInteger("CATciv2"), c.kept);
        // The rest of the radio is taken.
        EXPECT_EQ(rig.settings().Cat[1].CATport, 9);
        EXPECT_EQ(rig.settings().Cat[1].CATTxvr, c.type);
    }
}

TEST(OptionsConfirmation, ARigctldRadioNeedsAHost) {
    OptionsConfirmationRig rig;
    rig.start();
    // Only type 7 is checked for a host: an empty host is refused and the old one kept, while type
    // 0 stores the empty host.
    const struct {
        std::int32_t type;
        const char* host;
        const char* kept; // "127.0.0.1" before
        std::vector<std::string> boxes;
    } cases[] = {
        {7, "shack-pi.local", "shack-pi.local", {}},
        {7,
         "",
         "127.0.0.1",
         {"Transceiver 1: rigctld needs a host name or address; the host stays 127.0.0.1."}},
        {0, "", "", {}}, // no rigctld radio, no host needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        rig.settings().Cat[0].CATRigctldHost = "127.0.0.1";
        rig.notifier.clear();
        OptionsForm form = rig.form();
        form.values.Cat[0].CATTxvr = c.type;
        form.values.Cat[0].CATRigctldHost = c.host;
        form.values.Cat[0].CATRigctldPort = 4533;
        const OptionsOutcome outcome = rig.confirm(form);
        EXPECT_EQ(rig.notifier.shownTexts(), c.boxes);
        EXPECT_EQ(outcome.showPage.has_value(), !c.boxes.empty());
        EXPECT_EQ(rig.settings().Cat[0].CATRigctldHost, c.kept);
        EXPECT_EQ(rig.storeKey()->readString("CATRigctldHost"), c.kept);
        EXPECT_EQ(rig.storeKey()->readInteger("CATRigctldPort"), 4533);
    }
}

// Puts values in the form's copy of the settings for fields no control sets; after OK the run's
// settings must keep their own values.
TEST(OptionsConfirmation, ValuesTheDialogDoesNotOwnStayAsTheyAre) {
    OptionsConfirmationRig rig;
    rig.start();
    TSettings& s = rig.settings();
    // Set padded as the store reads it back, so the trimmed row "W1AW" below gives an equal list.
    s.SeekCalls = {"W1AW        "};
    const TSettings before = s;

    OptionsForm form = rig.form();
    form.seekCallRows[0] = "W1AW";
    // What the form's copy holds beyond the controls is not the dialog's to set.
    form.values.MainFormWidth = 1234;
    form.values.MainFormLeft = 77;
    form.values.TelnetRow = 42;
    form.values.WavFolder = "XXXX";
    form.values.SeekCalls = {"K1ABC       "};
    form.values.DxccLinks = {{"K1ABC       ", "DL  "}};
    form.values.ChatGroupList = {"HIDDEN"};
    form.values.ColBkDXCCshade = 5;
    form.values.AnyZoneRejected = true;
    form.values.MyLatRad = 1;
    form.values.CwUnitMs = 1;
    form.values.Cat[0].CATminMHz = 999;
    rig.confirm(form);

    EXPECT_EQ(s.MainFormWidth, before.MainFormWidth);
    EXPECT_EQ(s.MainFormLeft, before.MainFormLeft);
    EXPECT_EQ(s.TelnetRow, before.TelnetRow);
    EXPECT_EQ(s.WavFolder, before.WavFolder);
    EXPECT_EQ(s.SeekCalls, before.SeekCalls);
    // The lists are read back from the store, which the form's empty rows left empty, so the lists
    // put into form.values never arrive.
    EXPECT_TRUE(s.DxccLinks.empty());
    EXPECT_TRUE(s.ChatGroupList.empty());
    // Derived values follow their sources.
    EXPECT_EQ(s.ColBkDXCCshade, before.ColBkDXCCshade);
    // AnyZoneRejected follows RejectZone rather than the true put into the form.
    EXPECT_FALSE(s.AnyZoneRejected);
    EXPECT_DOUBLE_EQ(s.MyLatRad, before.MyLatRad);
    EXPECT_EQ(s.CwUnitMs, before.CwUnitMs);
    EXPECT_EQ(s.Cat[0].CATminMHz, before.Cat[0].CATminMHz);
    EXPECT_EQ(rig.storeKey()->readInteger("MainFormWidth"), before.MainFormWidth);
}

TEST(OptionsConfirmation, EveryChangedValueReadsBackFromTheStoreAndNothingElseChanges) {
    OptionsConfirmationRig rig;
    // A user file with content lets the LoTW ticks pass, so no box interrupts the comparison.
    writeBytes(rig.dir / "LOTW1.TXT", "DL1ABC\r\n");
    rig.start();
    // A first OK writes every value of the sixteen groups; a second one with nothing typed changes none.
    rig.confirm(rig.form());
    const auto before = rig.storeLines();
    rig.confirm(rig.form());
    // Equal lines after a second OK show that a confirmation with nothing typed writes no
    // differing value.
    EXPECT_EQ(rig.storeLines(), before);

    OptionsForm form = rig.form();
    TSettings& v = form.values;
    v.MyCall = "DL1ABC";
    form.latitudeText = "50.5";
    form.longitudeText = "8.25";
    form.west = true;
    form.portsChanged = true;
    // portsChanged lets the interface, baud index and port below be taken.
    v.Interface = kInterfacePacketEngine;
    v.SerialBaudIndex = 7;
    form.comPortItem = "COM4 (/dev/ttyS3)";
    v.TNCINI = "MYCALL DL1ABC";
    v.AcceptBandHF[4] = false;
    v.AlarmOnMode = false;
    v.AlarmLevel = 1;
    v.StartSilence = 120;
    v.CwSpeedLpm = 100;
    v.RejectZone[3] = true;
    v.ShowTalk = false;
    v.DeltaTime = 30;
    form.seekCallRows[0] = "W1AW";
    form.dxccLinkRows[0] = {"KC4AAA", "CE9"};
    form.chatFields[0] = "VHF";
    v.IotaLast[0] = 200;
    v.Shortcut[2] = "SH/ANN";
    v.QuickConnect = "CONNECT DXNODE";
    form.autoConnectEnabled = true;
    v.AutoConnect = true;
    v.AutoReconnect = false;
    v.MaxInactivity = 30;
    v.PrLen = 60;
    v.MaxLinesDX = 1500;
    v.Echo = false;
    v.MaxLineLength = 100;
    v.Colors.ColDX = 0x123456;
    v.BkTransparent[0] = true;
    v.FontRX = {"DejaVu Sans Mono", 11, true, false};
    v.LotwPortable = true;
    v.VELUNAsite = "HTTP://Example.org/";
    v.Cat[0].CATTxvr = 1;
    v.Cat[0].CATport = 5;
    v.Cat[0].CATminBand = 3;

    const OptionsOutcome outcome = rig.confirm(form);
    EXPECT_FALSE(outcome.closeBlocked);
    // No box means no group refused a value.
    EXPECT_TRUE(rig.notifier.boxes().empty()) << rig.notifier.boxes().front().text;

    const auto after = rig.storeLines();
    // The expected set holds store names, which do not all match the names of the fields changed
    // above.
    EXPECT_EQ(changedNames(before, after),
              (std::set<std::string>{"MyCall",       "MyLat",         "MyLong",          "COMPortSettings",
                                     "Interface",    "COMPortNr",     "TNCINI",          "RejectBandsHF",
                                     "Beep",         "StartSilence",  "AlarmLevel",      "Keying",
                                     "WantedSpots",  "DeltaTime",     "RejectFromZoneA", "SeekCall",
                                     "DXCClink",     "ChatGroups",    "IOTALast",        "Shortcut3",
                                     "QuickConnect", "AutoConnect",   "AutoReconnect",   "MaxInactivity",
                                     "Echo",         "MaxLineLength", "PrLen",           "MaxLines",
                                     "ColDX",        "ColBkTrans",    "FontNameRX",      "FontSizeRX",
                                     "FontStyleRX",  "LOTW",          "VELUNAsite",      "CATport",
                                     "CATTxvr",      "CATminBand"}));

    // The settings as the next start reads them.
    TSettings next;
    // LoadSettings on a fresh TSettings reads the store as the next start would.
    LoadEnvironment env;
    env.dataFolder = rig.dir.path();
    SettingsStore store(rig.dir / "settings.sqlite");
    LoadSettings(store, next, env);
    EXPECT_EQ(next.MyCall, "DL1ABC");
    EXPECT_DOUBLE_EQ(next.MyLat, 50.5);
    // The west tick makes the longitude negative.
    EXPECT_DOUBLE_EQ(next.MyLong, -8.25);
    EXPECT_EQ(next.Interface, kInterfacePacketEngine);
    EXPECT_EQ(next.COMPortNr, 4);
    EXPECT_EQ(next.SerialBaudIndex, 7);
    EXPECT_EQ(next.TNCINI, "MYCALL DL1ABC");
    EXPECT_FALSE(next.AcceptBandHF[4]);
    // Unticking HF band 4 leaves band 3 accepted.
    EXPECT_TRUE(next.AcceptBandHF[3]);
    EXPECT_FALSE(next.AlarmOnMode);
    EXPECT_EQ(next.AlarmLevel, 1);
    EXPECT_EQ(next.StartSilence, 120);
    EXPECT_EQ(next.CwSpeedLpm, 100);
    EXPECT_TRUE(next.RejectZone[3]);
    // AnyZoneRejected is derived on load from RejectZone[3].
    EXPECT_TRUE(next.AnyZoneRejected);
    EXPECT_FALSE(next.ShowTalk);
    EXPECT_EQ(next.DeltaTime, 30);
    EXPECT_EQ(next.IotaLast[0], 200);
    EXPECT_EQ(next.Shortcut[2], "SH/ANN");
    EXPECT_EQ(next.QuickConnect, "CONNECT DXNODE");
    EXPECT_TRUE(next.AutoConnect);
    EXPECT_FALSE(next.AutoReconnect);
    EXPECT_EQ(next.MaxInactivity, 30);
    EXPECT_FALSE(next.Echo);
    EXPECT_EQ(next.MaxLineLength, 100);
    EXPECT_EQ(next.PrLen, 60);
    EXPECT_EQ(next.MaxLinesDX, 1500);
    EXPECT_EQ(next.Colors.ColDX, 0x123456);
    EXPECT_TRUE(next.BkTransparent[0]);
    EXPECT_EQ(next.FontRX.Name, "DejaVu Sans Mono");
    EXPECT_EQ(next.FontRX.Size, 11);
    EXPECT_TRUE(next.FontRX.Bold);
    EXPECT_TRUE(next.LotwSearch);
    EXPECT_TRUE(next.LotwPortable);
    // The scheme and the slash are dropped, but the host keeps its case.
    EXPECT_EQ(next.VELUNAsite, "Example.org");
    EXPECT_EQ(next.Cat[0].CATTxvr, 1);
    EXPECT_EQ(next.Cat[0].CATport, 5);
    EXPECT_EQ(next.Cat[0].CATminBand, 3);
    // CATminMHz was not changed in the form; the loader gives 5 for CATminBand 3.
    EXPECT_EQ(next.Cat[0].CATminMHz, 5);
    // The three lists are loaded by their own calls after LoadSettings.
    LoadSeekCalls(store, next);
    LoadDxccLinks(store, next);
    LoadChatGroups(store, next);
    EXPECT_EQ(next.SeekCalls, (std::vector<std::string>{"W1AW        "}));
    ASSERT_EQ(next.DxccLinks.size(), 1u);
    // The prefix reads back padded to four characters.
    EXPECT_EQ(next.DxccLinks[0].Prefix, "CE9 ");
    EXPECT_EQ(next.ChatGroupList, (std::vector<std::string>{"VHF"}));

    // The spot views wrap at the new line length as the terminals do.
    EXPECT_EQ(rig.engine->parts().view(ViewId::DX).maxLineLength(), 100u);
}
