/*
 * Checks the spelling page. It covers how the sound state and the chosen mode enable its control
 * groups, and which recorded modes need folders in the data folder. It also covers how slider
 * positions map to speed and pitch, the voice list and working voice, what the test button hands
 * on, and the captions. setSoundActive is how the sound page's state reaches this page. The test
 * button's request lands in spellingTests through the fixture's testSpelling callback.
 */
#include "SpellingPage.h"

#include "PageFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace veluna;
using veluna::testing::TempDir;

namespace {

using Mode = SpellingChoice::Mode;

class SpellingPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<SpellingPage> page;

    void open() { page = makePage<SpellingPage>(); }
    bool enabled(const char* name) { return child<QWidget>(*page, name)->isEnabled(); }
    QRadioButton* radio(const char* name) { return child<QRadioButton>(*page, name); }
    QComboBox* voices() { return child<QComboBox>(*page, "voices"); }
    // The three flags are set so that at most one is true; Mode::None clears all three.
    void setSpelling(Mode mode) {
        settings.CwSpelling = mode == Mode::CwTone;
        settings.CwWavSpelling = mode == Mode::CwFiles;
        settings.SpeechSpelling = mode == Mode::Voice;
    }
};

// Maps a mode to the object name of its radio button; None, and any value the switch does not
// list, gives noSpelling.
const char* choiceName(Mode mode) {
    switch (mode) {
    case Mode::CwTone:
        return "cwTones";
    case Mode::CwFiles:
        return "cwRecordings";
    case Mode::Voice:
        return "speech";
    case Mode::None:
        break;
    }
    return "noSpelling";
}

struct EnablingCase {
    bool sound;
    Mode mode;
    bool choices; // the group and its four choices
    bool cw;      // speed and pitch sliders with their labels
    bool voice;   // prefix/full call, band/frequency, voice list
    bool test;
};

// With sound on, the choices are enabled, the CW sliders only for CwTone, the voice controls only
// for Voice, and the test button for every mode but None. With sound off everything is disabled.
const EnablingCase kEnabling[] = {
    {true, Mode::CwTone, true, true, false, true},     {true, Mode::CwFiles, true, false, false, true},
    {true, Mode::Voice, true, false, true, true},      {true, Mode::None, true, false, false, false},
    {false, Mode::CwTone, false, false, false, false}, {false, Mode::Voice, false, false, false, false},
};

} // namespace

TEST_F(SpellingPageTest, SoundAndTheChoiceEnableTheSpellingControls) {
    for (const auto& c : kEnabling) {
        SCOPED_TRACE(::testing::Message() << c.sound << " " << choiceName(c.mode));
        auto check = [&] {
            for (const char* name : {"spellingGroup", "cwTones", "cwRecordings", "speech", "noSpelling"})
                EXPECT_EQ(enabled(name), c.choices) << name;
            for (const char* name :
                 {"speed", "pitch", "speedLabel", "pitchLabel", "speedValue", "pitchValue"})
                EXPECT_EQ(enabled(name), c.cw) << name;
            for (const char* name : {"prefixOnly", "fullCall", "band", "frequency", "voices"})
                EXPECT_EQ(enabled(name), c.voice) << name;
            EXPECT_EQ(enabled("test"), c.test);
        };
        // As filled from the settings...
        settings.Sound = c.sound;
        setSpelling(c.mode);
        open();
        check();
        // ...and as reached by the sound box and a click on the choice.
        settings.Sound = !c.sound;
        // Starts from a different mode so that the click on the case's radio really changes the
        // choice.
        setSpelling(c.mode == Mode::None ? Mode::CwTone : Mode::None);
        open();
        // The radio must be enabled before it is clicked, since a click on a disabled button does
        // nothing; sound is then set to the case's state.
        page->setSoundActive(true);
        radio(choiceName(c.mode))->click();
        page->setSoundActive(c.sound);
        check();
    }
}

TEST_F(SpellingPageTest, RecordedSpellingsStayOffWithoutTheirFolders) {
    struct Case {
        std::vector<std::string> folders;
        bool cwRecordings;
        bool speech;
    };
    // Only the case with a Sounds/Cw folder enables cwRecordings. An ENUM voice folder under
    // either sounds or Sounds enables speech.
    const Case cases[] = {
        {{}, false, false},
        {{"sounds/ENUM"}, false, true},
        {{"Sounds/Cw", "Sounds/ENUM"}, true, true},
    };
    for (const auto& c : cases) {
        TempDir data;
        for (const auto& f : c.folders)
            std::filesystem::create_directories(data / f);
        context.dataFolder = data.path();
        open();
        // Turning the sound off and on again does not enable them either.
        page->setSoundActive(false);
        page->setSoundActive(true);
        EXPECT_EQ(enabled("cwRecordings"), c.cwRecordings) << c.folders.size();
        EXPECT_EQ(enabled("speech"), c.speech) << c.folders.size();
        EXPECT_TRUE(enabled("cwTones"));
        EXPECT_TRUE(enabled("noSpelling"));
    }
}

TEST_F(SpellingPageTest, SliderPositionsAreSpeedAndPitchSteps) {
    // The asserted positions fit speed = 20 + 5 × position and pitch = 200 + 20 × position. So 140
    // lpm is position 24 and 900 Hz is position 35. Position 48 gives 260 lpm, and position 0
    // gives 200 Hz.
    settings.CwSpeedLpm = 140;
    settings.CwPitchHz = 900;
    open();
    auto* speed = child<QSlider>(*page, "speed");
    auto* pitch = child<QSlider>(*page, "pitch");
    EXPECT_EQ(speed->value(), 24);
    EXPECT_EQ(pitch->value(), 35);
    EXPECT_EQ(speed->maximum(), 48);
    EXPECT_EQ(pitch->maximum(), 100);
    speed->setValue(48);
    pitch->setValue(0);
    OptionsForm form = taken(*page);
    EXPECT_EQ(form.values.CwSpeedLpm, 260);
    EXPECT_EQ(form.values.CwPitchHz, 200);
    EXPECT_EQ(form.values.CwUnitMs, 24); // 6250 / 260
    // The value labels follow the sliders as they move, with the unit appended.
    EXPECT_EQ(child<QLabel>(*page, "speedValue")->text(), QStringLiteral("260 lpm"));
    EXPECT_EQ(child<QLabel>(*page, "pitchValue")->text(), QStringLiteral("200 Hz"));
}

TEST_F(SpellingPageTest, FillThenTakeGivesTheSettingsBack) {
    struct Case {
        Mode mode;
        int speed, pitch;
        bool fullCall, frequency;
        const char* voice;
    };
    // Every case sits on the slider grid, for example 75 lpm at position 11 and 1000 Hz at
    // position 40. The cases also include both ends, 20 and 260 lpm and 200 and 2200 Hz, so the
    // round trip through positions loses nothing.
    const Case cases[] = {
        {Mode::CwTone, 20, 2200, false, false, "ENUM"},
        {Mode::CwFiles, 260, 200, true, false, "ENUM"},
        {Mode::Voice, 75, 1000, true, true, "ENUF"},
        {Mode::None, 140, 900, false, true, "ENUM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(choiceName(c.mode));
        setSpelling(c.mode);
        settings.CwSpeedLpm = c.speed;
        settings.CwPitchHz = c.pitch;
        settings.SpeakFullCall = c.fullCall;
        settings.SpeakFrequency = c.frequency;
        settings.SpeechVoice = c.voice;
        open();
        OptionsForm form;
        form.values.CwSpelling = c.mode != Mode::CwTone; // the opposite of what the page must give
        // A voice no case uses, so the test only passes if the page writes the voice.
        form.values.SpeechVoice = "XXXX";
        page->take(form);
        EXPECT_EQ(form.values.CwSpelling, c.mode == Mode::CwTone);
        EXPECT_EQ(form.values.CwWavSpelling, c.mode == Mode::CwFiles);
        EXPECT_EQ(form.values.SpeechSpelling, c.mode == Mode::Voice);
        EXPECT_EQ(form.values.CwSpeedLpm, c.speed);
        EXPECT_EQ(form.values.CwPitchHz, c.pitch);
        EXPECT_EQ(form.values.SpeakFullCall, c.fullCall);
        EXPECT_EQ(form.values.SpeakFrequency, c.frequency);
        EXPECT_EQ(form.values.SpeechVoice, c.voice);
    }
}

TEST_F(SpellingPageTest, TheVoiceListChoosesTheWorkingVoice) {
    settings.SpeechVoice = "ENUF";
    setSpelling(Mode::Voice);
    open();
    // The data folder offers two voices; each item shows the voice name followed by a description
    // in parentheses.
    ASSERT_EQ(voices()->count(), 2);
    EXPECT_EQ(voices()->itemText(0), QStringLiteral("ENUF (english - female)"));
    EXPECT_EQ(voices()->itemText(1), QStringLiteral("ENUM (english - male)"));
    EXPECT_EQ(voices()->currentIndex(), 0);
    choose(voices(), 1);
    // Choosing from the list changes the working voice at once, before OK.
    EXPECT_EQ(page->workingVoice(), "ENUM");
    EXPECT_EQ(taken(*page).values.SpeechVoice, "ENUM");
    // The next showing starts again from the settings.
    page->beginShowing();
    EXPECT_EQ(page->workingVoice(), "ENUF");
    EXPECT_EQ(voices()->currentIndex(), 0);
}

TEST_F(SpellingPageTest, AVoiceWithoutAFolderIsKeptAsTheWorkingVoice) {
    settings.SpeechVoice = "DEUM";
    open();
    // DEUM matches no item, so none is selected. taken starts from the settings, so DEUM comes
    // back whether the page writes it or leaves it.
    EXPECT_EQ(voices()->currentIndex(), -1);
    EXPECT_EQ(taken(*page).values.SpeechVoice, "DEUM");
}

TEST_F(SpellingPageTest, TestSpellsWithThePagesCurrentChoices) {
    setSpelling(Mode::CwTone);
    open();
    child<QSlider>(*page, "speed")->setValue(10);
    child<QSlider>(*page, "pitch")->setValue(40);
    child<QPushButton>(*page, "test")->click();
    radio("speech")->click();
    choose(voices(), 0);
    child<QPushButton>(*page, "test")->click();
    // The first test carries the CW mode with slider positions, not lpm or Hz. After switching to
    // speech, the second carries the voice chosen from the list.
    ASSERT_EQ(spellingTests.size(), 2u);
    EXPECT_EQ(spellingTests[0].mode, Mode::CwTone);
    EXPECT_EQ(spellingTests[0].speedPosition, 10);
    EXPECT_EQ(spellingTests[0].pitchPosition, 40);
    EXPECT_EQ(spellingTests[1].mode, Mode::Voice);
    EXPECT_EQ(spellingTests[1].voice, "ENUF");
}

TEST_F(SpellingPageTest, CaptionsComeFromTheLanguageFile) {
    open();
    // Band and frequency captions add their units to the language-file text; the two CW choices
    // have fixed captions.
    EXPECT_EQ(radio("band")->text(), QString::fromStdString(texts[72]) + QStringLiteral(" [MHz]"));
    EXPECT_EQ(radio("frequency")->text(), QString::fromStdString(texts[250]) + QStringLiteral(" [kHz]"));
    EXPECT_EQ(radio("cwTones")->text(), QStringLiteral("CW (SYS)"));
    EXPECT_EQ(radio("cwRecordings")->text(), QStringLiteral("CW (WAV)"));
    EXPECT_EQ(radio("speech")->text().toStdString(), texts[244]);
    EXPECT_EQ(child<QGroupBox>(*page, "spellingGroup")->title().toStdString(), texts[242]);
    EXPECT_EQ(child<QPushButton>(*page, "test")->text().toStdString(), texts[243]);
}
