/*
 * Checks the IOTA options page. The alarm flag and the seven last-reference numbers round-trip
 * through fill and take. Each continent's spin box, named last plus the continent code, offers its
 * own range, and the group and checkbox captions come from entries 227 to 229.
 */
#include "IotaPage.h"
#include "OptionsPageRig.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>

using namespace veluna;

namespace {

class IotaPageTest : public veluna::testing::OptionsPageRig<IotaPage> {};

// The continent codes are in the order of the ranges listed below. Each one names a box, for
// example lastEU.
const char* const kContinents[] = {"EU", "AF", "AN", "AS", "NA", "OC", "SA"};

TEST_F(IotaPageTest, FillThenTakeGivesBackTheSettings) {
    const struct {
        bool alarms;
        std::array<std::int32_t, 7> last;
    } cases[] = {
        {true, {189, 117, 21, 198, 245, 295, 98}},
        {false, {220, 160, 60, 230, 280, 330, 120}},
        {true, {190, 100, 18, 174, 228, 270, 94}},
    };
    for (const auto& c : cases) {
        settings.IOTA = c.alarms;
        settings.IotaLast = c.last;
        open();
        const TSettings v = taken().values;
        EXPECT_EQ(v.IOTA, c.alarms);
        EXPECT_EQ(v.IotaLast, c.last);
    }
}

TEST_F(IotaPageTest, EachContinentOffersItsRange) {
    const std::pair<int, int> ranges[] = {{189, 220}, {100, 160}, {18, 60}, {174, 230},
                                          {228, 280}, {270, 330}, {94, 120}};
    for (int i = 0; i < 7; ++i) {
        const QSpinBox& box = control<QSpinBox>(QStringLiteral("last") + kContinents[i]);
        EXPECT_EQ(box.minimum(), ranges[i].first) << kContinents[i];
        EXPECT_EQ(box.maximum(), ranges[i].second) << kContinents[i];
    }
    EXPECT_EQ(control<QGroupBox>("iotaAlarmGroup").title(), caption(227));
    EXPECT_EQ(control<QCheckBox>("iotaAlarms").text(), caption(228));
    EXPECT_EQ(control<QGroupBox>("lastReferenceGroup").title(), caption(229));
}

} // namespace
