/*
 * Checks the spot-filter options page. Each test sets fields of the rig's settings and opens the
 * page so it fills its controls. It then reads back through taken() what the page would hand to
 * OK. The round-trip test covers delta time, the self-spot and keyword flags, and the
 * rejected-zone table. The other two tests click the old-spot checkbox with its threshold spin
 * box, and each of the forty zone checkboxes.
 */
#include "FiltersPage.h"
#include "OptionsPageRig.h"

#include <QCheckBox>
#include <QSpinBox>

using namespace veluna;

namespace {

class FiltersPageTest : public veluna::testing::OptionsPageRig<FiltersPage> {
protected:
    QCheckBox& rejectOld() { return control<QCheckBox>("rejectOldSpots"); }
    QSpinBox& threshold() { return control<QSpinBox>("threshold"); }
};

TEST_F(FiltersPageTest, FillThenTakeGivesBackTheSettings) {
    const struct {
        int deltaTime;
        bool selfSpots, keywords;
        std::vector<int> zones;
    } cases[] = {
        {0, false, true, {}},
        {1, true, false, {1, 40}},
        {120, false, false, {5, 14, 15, 16, 25, 31}},
        {37, true, true, {10, 11, 20, 21, 30}},
    };
    for (const auto& c : cases) {
        settings.DeltaTime = c.deltaTime;
        settings.RejectSelfSpots = c.selfSpots;
        settings.RTTYnoQRG = c.keywords;
        // The table is cleared before each case so zones set by an earlier case do not carry over.
        // AnyZoneRejected is then set to match whether any zone was set.
        settings.RejectZone = {};
        for (int zone : c.zones)
            settings.RejectZone[zone] = true;
        settings.AnyZoneRejected = !c.zones.empty();
        open();
        const TSettings v = taken().values;
        SCOPED_TRACE(c.deltaTime);
        EXPECT_EQ(v.DeltaTime, c.deltaTime);
        EXPECT_EQ(v.RejectSelfSpots, c.selfSpots);
        EXPECT_EQ(v.RTTYnoQRG, c.keywords);
        EXPECT_EQ(v.RejectZone, settings.RejectZone);
        EXPECT_EQ(v.AnyZoneRejected, !c.zones.empty());
    }
}

TEST_F(FiltersPageTest, OldSpotThresholdShowsFifteenWhileOff) {
    settings.DeltaTime = 0;
    open();
    EXPECT_FALSE(rejectOld().isChecked());
    // With DeltaTime 0 the checkbox is off, yet the spin box still shows 15. Checking the box
    // takes 15, and unchecking it after setting 45 takes 0, not 45.
    EXPECT_EQ(threshold().value(), 15);
    rejectOld().click();
    EXPECT_EQ(taken().values.DeltaTime, 15);
    threshold().setValue(45);
    rejectOld().click();
    EXPECT_EQ(taken().values.DeltaTime, 0);
    EXPECT_EQ(threshold().minimum(), 1);
    EXPECT_EQ(threshold().maximum(), 120);
}

TEST_F(FiltersPageTest, ZoneBoxesAreNumberedOneToForty) {
    open();
    for (int zone = 1; zone <= 40; ++zone) {
        QCheckBox& box = control<QCheckBox>(QStringLiteral("zone%1").arg(zone));
        EXPECT_EQ(box.text(), QString::number(zone));
        // Each click must set only the clicked zone. The second click clears it, so the next zone
        // starts from an empty table, and the final check sees AnyZoneRejected fall back to false.
        box.click();
        const TSettings v = taken().values;
        EXPECT_TRUE(v.AnyZoneRejected);
        for (int other = 1; other <= 40; ++other)
            EXPECT_EQ(v.RejectZone[other], other == zone) << zone << " " << other;
        box.click();
    }
    EXPECT_FALSE(taken().values.AnyZoneRejected);
}

} // namespace
