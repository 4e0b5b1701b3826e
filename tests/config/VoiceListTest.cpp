/*
 * Tests how VoiceList builds the voice choices from the folders under "sounds" in a data folder,
 * and which item it selects for the current voice. Only four-character folder names become items,
 * upper-cased and sorted. Each item carries a language and, when the language is known, the male
 * or female word from LanguageText. voiceOfItem turns an item back into its voice. SoundFolders
 * reports separately whether the sounds folder and its CW recordings folder exist.
 */
#include "VoiceList.h"

#include "LanguageText.h"
#include "SoundFolders.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using veluna::testing::TempDir;

namespace {

// Each test gets a fresh empty TempDir, so the folders one test creates never show in another.
class VoiceListTest : public ::testing::Test {
protected:
    TempDir data;
    LanguageText texts;

    // Entries 251 and 252 are the words VoiceList puts after the language for a voice ending in M
    // or F.
    void SetUp() override {
        texts.set(251, "male");
        texts.set(252, "female");
    }
    void folder(const std::string& path) { std::filesystem::create_directories(data / path); }
};

} // namespace

// Of the eight folders, CW, common and ABCDE do not have four characters and are skipped, and ITAM
// is a plain file. enuf comes out as ENUF, and the items sort as DEUM, ENUF, ENUM, FRAX, XYZF.
// XYZF gets no language, so its final F adds no voice word. FRAX has a language but no voice word.
TEST_F(VoiceListTest, OneItemPerFourLetterFolderWithTheLanguageAndTheVoice) {
    for (const char* f : {"sounds/ENUM", "sounds/enuf", "sounds/DEUM", "sounds/XYZF", "sounds/FRAX",
                          "sounds/CW", "sounds/common", "sounds/ABCDE"})
        folder(f);
    veluna::testing::writeBytes(data / "sounds" / "ITAM", "a file, not a voice");
    const VoiceList list = VoiceList::of(data.path(), texts, "ENUM");
    // The literal is split so that the hex escape ends before the letters after it.
    const std::vector<std::string> expected = {"DEUM (german/deutsch - male)", "ENUF (english - female)",
                                               "ENUM (english - male)",
                                               "FRAX (french/fran\xE7"
                                               "ais)",
                                               "XYZF"};
    EXPECT_EQ(list.items, expected);
    // ENUM is the third item, so its index is 2.
    EXPECT_EQ(list.selected, 2);
}

// "Sounds" has a capital S here, so the folder is found in any case as well.
TEST_F(VoiceListTest, TheCurrentVoiceIsFoundInAnyCaseAndMayBeMissing) {
    folder("Sounds/enuf");
    folder("Sounds/ENUM");
    EXPECT_EQ(VoiceList::of(data.path(), texts, "ENUF").selected, 0);
    EXPECT_EQ(VoiceList::of(data.path(), texts, "enum").selected, 1);
    EXPECT_EQ(VoiceList::of(data.path(), texts, "DEUM").selected, -1);
    EXPECT_EQ(VoiceList::of(data.path(), texts, "").selected, -1);
}

// Without a sounds folder the list is empty and selected is -1, the value for no selection.
TEST_F(VoiceListTest, NoSoundsFolderGivesNoVoices) {
    const VoiceList list = VoiceList::of(data.path(), texts, "ENUM");
    EXPECT_TRUE(list.items.empty());
    EXPECT_EQ(list.selected, -1);
}

// An empty item gives an empty voice.
TEST_F(VoiceListTest, AnItemStandsForItsFirstFourCharacters) {
    EXPECT_EQ(voiceOfItem("ENUM (english - male)"), "ENUM");
    EXPECT_EQ(voiceOfItem("XYZF"), "XYZF");
    EXPECT_EQ(voiceOfItem(""), "");
}

TEST_F(VoiceListTest, TheShippedDataFolderOffersItsTwoVoices) {
    // VELUNA_DATA is the data folder the build provides. Its two voices sort ENUF first, so ENUM
    // is at index 1.
    const VoiceList list = VoiceList::of(VELUNA_DATA, texts, "ENUM");
    const std::vector<std::string> expected = {"ENUF (english - female)", "ENUM (english - male)"};
    EXPECT_EQ(list.items, expected);
    EXPECT_EQ(list.selected, 1);
}

// voices follows a sounds directory in any case. cwRecordings also needs a CW directory directly
// inside it. A file with either name, or a cw folder elsewhere, does not count.
TEST(SoundFoldersTest, RecordedSpellingsNeedTheirFolders) {
    struct Case {
        std::vector<std::string> folders;
        std::vector<std::string> files;
        bool voices;
        bool cwRecordings;
    };
    const Case cases[] = {
        {{}, {}, false, false},
        {{"sounds"}, {}, true, false},
        {{"sounds/ENUM"}, {}, true, false},
        {{"sounds/CW"}, {}, true, true},
        {{"SOUNDS/cw"}, {}, true, true},
        {{"sounds"}, {"sounds/cw"}, true, false},
        {{}, {"sounds"}, false, false},
        {{"other/cw"}, {}, false, false},
    };
    for (const auto& c : cases) {
        TempDir data;
        for (const auto& f : c.folders)
            std::filesystem::create_directories(data / f);
        for (const auto& f : c.files)
            veluna::testing::writeBytes(data / f, "x");
        const SoundFolders found = SoundFolders::of(data.path());
        // The folder list is printed on failure, so the failing case can be told apart.
        EXPECT_EQ(found.voices, c.voices) << ::testing::PrintToString(c.folders);
        EXPECT_EQ(found.cwRecordings, c.cwRecordings) << ::testing::PrintToString(c.folders);
    }
}
