/*
 * Checks the sound page and the controls its sound, no-sound-between and no-repeat boxes enable.
 * It also covers the soundActiveChanged signal the spelling page follows, and that fill then take
 * returns the sound settings. That includes the silent-period start both as minutes and as a
 * fraction of a day. Each enabling case is checked twice: once as filled from the settings, and
 * once reached by clicks from the opposite state. Each open() builds a new page from the current
 * settings.
 */
#include "SoundPage.h"

#include "PageFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimeEdit>

using namespace veluna;

namespace {

class SoundPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<SoundPage> page = nullptr;

    void open() { page = makePage<SoundPage>(); }
    QCheckBox* box(const char* name) { return child<QCheckBox>(*page, name); }
    bool enabled(const char* name) { return child<QWidget>(*page, name)->isEnabled(); }
};

// One row per state: the first three fields are what is set or clicked, the last three what must
// then be enabled.
struct EnablingCase {
    bool sound;
    bool noSoundBetween;
    bool noRepeat;
    bool silenceTimes;  // the two times, their separator and the UTC label
    bool soundControls; // no-sound-between, the alarm choices, no initial beep, no repeat
    bool repeatMinutes;
};

// Silence times are enabled only when sound and no-sound-between are both on. Repeat minutes are
// enabled only when sound and no-repeat are both on. With sound off every dependent control is
// disabled, whatever the other two boxes hold.
const EnablingCase kEnabling[] = {
    {true, true, true, true, true, true},     {true, false, false, false, true, false},
    {true, true, false, true, true, false},   {true, false, true, false, true, true},
    {false, true, true, false, false, false},
};

} // namespace

TEST_F(SoundPageTest, TheSoundBoxesEnableTheirControls) {
    for (const auto& c : kEnabling) {
        SCOPED_TRACE(::testing::Message() << c.sound << c.noSoundBetween << c.noRepeat);
        auto check = [&] {
            for (const char* name : {"silenceStart", "silenceStop", "silenceSeparator", "silenceUtc"})
                EXPECT_EQ(enabled(name), c.silenceTimes) << name;
            for (const char* name :
                 {"noSoundBetween", "alarmLevel0", "alarmLevel4", "noInitialBeep", "noRepeat"})
                EXPECT_EQ(enabled(name), c.soundControls) << name;
            EXPECT_EQ(enabled("repeatMinutes"), c.repeatMinutes);
            EXPECT_TRUE(enabled("soundActive"));
        };
        // As filled from the settings...
        settings.Sound = c.sound;
        settings.NoNightSound = c.noSoundBetween;
        // A nonzero repeat interval is what checks noRepeat: 10 gives a checked box, 0 an
        // unchecked one.
        settings.DeltaTimeRptAlarms = c.noRepeat ? 10 : 0;
        open();
        check();
        // ...and as clicked into the same state from the opposite one.
        settings.Sound = !c.sound;
        settings.NoNightSound = !c.noSoundBetween;
        settings.DeltaTimeRptAlarms = c.noRepeat ? 0 : 10;
        open();
        // soundActive is clicked first. When the row has sound on, the other boxes are disabled
        // until then, and a click on a disabled button does nothing. When the row has sound off,
        // the two later clicks are ignored, but every expected state is off anyway.
        box("soundActive")->click();
        box("noSoundBetween")->click();
        box("noRepeat")->click();
        check();
    }
}

TEST_F(SoundPageTest, TheSoundBoxTellsTheSpellingPage) {
    open();
    QSignalSpy spy(page.get(), &SoundPage::soundActiveChanged);
    box("soundActive")->click();
    box("soundActive")->click();
    // The two clicks give false then true, so the page opened with sound on.
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(spy.at(1).at(0).toBool());
    settings.Sound = false;
    // Refilling with sound off emits a third signal, so the spelling page also follows a change
    // that comes from the settings rather than a click.
    page->fill();
    ASSERT_EQ(spy.count(), 3);
    EXPECT_FALSE(spy.at(2).at(0).toBool());
}

TEST_F(SoundPageTest, FillThenTakeGivesTheSettingsBack) {
    struct Case {
        bool sound, night;
        int start, stop, level;
        bool initialBeep;
        int repeat;
    };
    // Start and stop are minutes since midnight; 23 * 60 + 59 = 1439 is the last minute of the
    // day.
    const Case cases[] = {
        {true, false, 0, 0, 3, true, 0},
        {false, true, 22 * 60, 6 * 60 + 30, 1, false, 25},
        {true, true, 23 * 60 + 59, 0, 4, true, 60},
        {true, false, 12 * 60 + 5, 13 * 60, 0, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        settings.Sound = c.sound;
        settings.NoNightSound = c.night;
        settings.StartSilence = c.start;
        settings.StopSilence = c.stop;
        settings.AlarmLevel = c.level;
        settings.InitialBeep = c.initialBeep;
        settings.DeltaTimeRptAlarms = c.repeat;
        open();
        OptionsForm form;
        page->take(form); // into built-in values, so that nothing is merely left as it was
        EXPECT_EQ(form.values.Sound, c.sound);
        EXPECT_EQ(form.values.NoNightSound, c.night);
        EXPECT_EQ(form.values.StartSilence, c.start);
        EXPECT_EQ(form.values.StopSilence, c.stop);
        // SilenceStart is the start as a fraction of a 1440-minute day. For example, 22 * 60 =
        // 1320 gives 1320 / 1440 ≈ 0.9167.
        EXPECT_DOUBLE_EQ(form.values.SilenceStart, c.start / 1440.0);
        EXPECT_EQ(form.values.AlarmLevel, c.level);
        EXPECT_EQ(form.values.InitialBeep, c.initialBeep);
        EXPECT_EQ(form.values.DeltaTimeRptAlarms, c.repeat);
    }
}

TEST_F(SoundPageTest, NoRepeatOffShowsFifteenMinutesAndTicksToThem) {
    settings.DeltaTimeRptAlarms = 0;
    open();
    EXPECT_FALSE(box("noRepeat")->isChecked());
    // With repeats off, the spin box still shows 15, and one click on noRepeat makes take give
    // those 15 minutes.
    EXPECT_EQ(child<QSpinBox>(*page, "repeatMinutes")->value(), 15);
    EXPECT_EQ(taken(*page).values.DeltaTimeRptAlarms, 0);
    box("noRepeat")->click();
    EXPECT_EQ(taken(*page).values.DeltaTimeRptAlarms, 15);
    auto* minutes = child<QSpinBox>(*page, "repeatMinutes");
    EXPECT_EQ(minutes->minimum(), 1);
    EXPECT_EQ(minutes->maximum(), 60);
}

TEST_F(SoundPageTest, TheAlarmChoiceAndTheSilentPeriodAsTheOperatorSetsThem) {
    open();
    child<QRadioButton>(*page, "alarmLevel4")->click();
    // The time is set directly on the editor; take gives it back as 21 * 60 + 45 = 1305 minutes.
    child<QTimeEdit>(*page, "silenceStart")->setTime(QTime(21, 45));
    box("noInitialBeep")->click();
    const OptionsForm form = taken(*page);
    EXPECT_EQ(form.values.AlarmLevel, 4);
    EXPECT_EQ(form.values.StartSilence, 21 * 60 + 45);
    EXPECT_FALSE(form.values.InitialBeep);
    EXPECT_EQ(child<QTimeEdit>(*page, "silenceStart")->displayFormat(), QStringLiteral("HH:mm"));
}

TEST_F(SoundPageTest, ALevelOutsideTheChoicesShowsNoneAndIsKept) {
    settings.AlarmLevel = 9;
    open();
    for (const char* name : {"alarmLevel0", "alarmLevel1", "alarmLevel2", "alarmLevel3", "alarmLevel4"})
        EXPECT_FALSE(child<QRadioButton>(*page, name)->isChecked()) << name;
    // taken starts from the settings, so 9 comes back whether the page writes the level or leaves
    // it as it was.
    EXPECT_EQ(taken(*page).values.AlarmLevel, 9);
}

TEST_F(SoundPageTest, CaptionsComeFromTheLanguageFile) {
    open();
    EXPECT_EQ(box("soundActive")->text().toStdString(), texts[232]);
    EXPECT_EQ(box("noRepeat")->text().toStdString(), texts[241]);
    EXPECT_EQ(child<QRadioButton>(*page, "alarmLevel0")->text().toStdString(), texts[235]);
    EXPECT_EQ(child<QRadioButton>(*page, "alarmLevel4")->text().toStdString(), texts[239]);
    // The UTC label is fixed text, not a language-file entry.
    EXPECT_EQ(child<QLabel>(*page, "silenceUtc")->text(), QStringLiteral("UTC"));
}
