/*
 * Tests the DXCC page, where a ticked box stands for a rejected or silenced entry: a box is
 * checked when its Accept or Beep flag is false. The tests cover a round trip through three sets
 * of settings, the link between each box and its own HF or VHF band flag, and the alarm group's
 * caption. That caption is built from translation entry 227 by putting DXCC in place of IOTA.
 */
#include "DxccPage.h"
#include "OptionsPageRig.h"

#include <QCheckBox>
#include <QGroupBox>

using namespace veluna;

namespace {

class DxccPageTest : public veluna::testing::OptionsPageRig<DxccPage> {
protected:
    QCheckBox& box(const QString& name) { return control<QCheckBox>(name); }
};

TEST_F(DxccPageTest, FillThenTakeGivesBackTheSettings) {
    TSettings some;
    some.AcceptMode = {false, true, false};
    some.AcceptBandHF.fill(false);
    some.AcceptBandVHF = {true, false, true, true, false, false, true, true, false};
    some.BeepMode = {true, false, true};
    some.BeepBandHF = {false, true, true, true, true, true, true, true, true, false, true};
    some.BeepBandVHF.fill(false);
    some.DXCC = false;
    some.AlarmOnBand = false;
    some.AlarmOnMode = true;
    TSettings others = some;
    others.DXCC = true;
    others.AlarmOnBand = true;
    others.AlarmOnMode = false;
    others.AcceptMode.fill(true);
    others.BeepBandVHF.fill(true);

    // Value-initialised settings, a mix of flags, and that mix with the opposite alarm choices and
    // whole arrays flipped.
    for (const TSettings& s : {TSettings{}, some, others}) {
        settings = s;
        open();
        const TSettings v = taken().values;
        EXPECT_EQ(v.AcceptMode, s.AcceptMode);
        EXPECT_EQ(v.AcceptBandHF, s.AcceptBandHF);
        EXPECT_EQ(v.AcceptBandVHF, s.AcceptBandVHF);
        EXPECT_EQ(v.BeepMode, s.BeepMode);
        EXPECT_EQ(v.BeepBandHF, s.BeepBandHF);
        EXPECT_EQ(v.BeepBandVHF, s.BeepBandVHF);
        EXPECT_EQ(v.DXCC, s.DXCC);
        EXPECT_EQ(v.AlarmOnBand, s.AlarmOnBand);
        EXPECT_EQ(v.AlarmOnMode, s.AlarmOnMode);
    }
}

TEST_F(DxccPageTest, TickedBoxesRejectAndSilence) {
    settings.AcceptBandHF.fill(false); // every band up to 30 MHz rejected
    settings.BeepMode = {true, true, false};
    open();
    for (int band = 0; band < kHfBands; ++band)
        EXPECT_TRUE(box(QStringLiteral("rejectBandHf%1").arg(band)).isChecked()) << band;
    for (int band = 0; band < kVhfBands; ++band)
        EXPECT_FALSE(box(QStringLiteral("rejectBandVhf%1").arg(band)).isChecked()) << band;
    // BeepMode {true, true, false} leaves mode 0 unticked and mode 2 ticked.
    EXPECT_FALSE(box("noBeepMode0").isChecked());
    EXPECT_TRUE(box("noBeepMode2").isChecked());

    // Each box stands for its own band: ticking one clears exactly that flag.
    const struct {
        const char* name;
        const char* caption;
        bool vhf;
        int flag;
    } bands[] = {{"noBeepBandHf9", "136 kHz", false, 9}, {"noBeepBandHf10", "5 MHz", false, 10},
                 {"noBeepBandVhf5", "SAT", true, 5},     {"noBeepBandVhf6", "70 MHz", true, 6},
                 {"noBeepBandVhf4", "GHz", true, 4},     {"noBeepBandHf0", "1.8 MHz", false, 0}};
    // Box names do not follow band order: noBeepBandHf9 is 136 kHz and noBeepBandHf0 is 1.8 MHz.
    for (const auto& b : bands) {
        // Refilled before every click, so each taken result differs from the settings in only the
        // one clicked flag.
        page->fill();
        EXPECT_EQ(box(b.name).text(), b.caption);
        box(b.name).click();
        const TSettings v = taken().values;
        for (int i = 0; i < kHfBands; ++i)
            EXPECT_EQ(v.BeepBandHF[i], b.vhf || i != b.flag) << b.name << " HF " << i;
        for (int i = 0; i < kVhfBands; ++i)
            EXPECT_EQ(v.BeepBandVHF[i], !b.vhf || i != b.flag) << b.name << " VHF " << i;
    }
}

TEST_F(DxccPageTest, AlarmGroupTakesTheIotaCaptionWithDxcc) {
    EXPECT_EQ(control<QGroupBox>("dxccAlarmGroup").title(), "DXCC alarms");
    const struct {
        const char* entry;
        const char* caption;
    } cases[] = {
        {"Alarmes IOTA (IOTA)", "Alarmes DXCC (IOTA)"},
        {"Iles IOTA", "Iles DXCC"},
        {"Alarms", "Alarms"},
        {"iota alarms", "iota alarms"},
    };
    // Only the first upper-case "IOTA" is replaced. "Alarmes IOTA (IOTA)" keeps its second one,
    // and lower-case "iota" is left alone.
    for (const auto& c : cases) {
        texts.set(227, c.entry);
        page->retranslate();
        EXPECT_EQ(control<QGroupBox>("dxccAlarmGroup").title(), c.caption);
    }
    EXPECT_EQ(box("alarmOnBand").text(), caption(72));
    EXPECT_EQ(box("alarmOnMode").text(), caption(103));
    EXPECT_EQ(box("rejectMode2").text(), caption(102));
    EXPECT_EQ(control<QGroupBox>("noBeepBandGroup").title(), caption(208));
}

} // namespace
