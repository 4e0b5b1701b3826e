/*
 * Checks the scripts page of the options dialog. The automatic-reconnect box enables the
 * inactivity minutes and their label. Fill then take returns the reconnect flag and both timer
 * values. The spin boxes keep their ranges and language-file captions. Each open() builds a new
 * page through makePage, which captions, fills and shows it, so the settings changed just before
 * are what the page starts from.
 */
#include "ScriptsPage.h"

#include "PageFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>

using namespace veluna;

namespace {

class ScriptsPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<ScriptsPage> page;

    // Replaces the previous page, so each loop pass starts from the settings as just set rather
    // than from the last page's state.
    void open() { page = makePage<ScriptsPage>(); }
};

} // namespace

TEST_F(ScriptsPageTest, AutomaticReconnectEnablesTheInactivityMinutes) {
    for (bool reconnect : {true, false}) {
        settings.AutoReconnect = reconnect;
        open();
        EXPECT_EQ(child<QSpinBox>(*page, "inactivityMinutes")->isEnabled(), reconnect);
        EXPECT_EQ(child<QLabel>(*page, "inactivityLabel")->isEnabled(), reconnect);
        // The receive timer stays enabled in both states; only the inactivity spin box and its
        // label follow the box.
        EXPECT_TRUE(child<QSpinBox>(*page, "rxTimerSeconds")->isEnabled());
        child<QCheckBox>(*page, "autoReconnect")->click();
        EXPECT_EQ(child<QSpinBox>(*page, "inactivityMinutes")->isEnabled(), !reconnect);
        EXPECT_EQ(child<QLabel>(*page, "inactivityLabel")->isEnabled(), !reconnect);
    }
}

TEST_F(ScriptsPageTest, FillThenTakeGivesTheSettingsBack) {
    struct Case {
        bool reconnect;
        int inactivity, rxTimer;
    };
    // The cases include both ends of each range (5 and 120 minutes, 2 and 20 seconds), so a value
    // at a bound must come back as it was set.
    for (const Case& c : {Case{true, 15, 10}, Case{false, 5, 2}, Case{true, 120, 20}, Case{false, 47, 13}}) {
        settings.AutoReconnect = c.reconnect;
        settings.MaxInactivity = c.inactivity;
        settings.ScriptRXtimer = c.rxTimer;
        open();
        OptionsForm form;
        // Starting the form at the opposite flag means the test only passes if the page writes the
        // flag.
        form.values.AutoReconnect = !c.reconnect;
        page->take(form);
        EXPECT_EQ(form.values.AutoReconnect, c.reconnect);
        EXPECT_EQ(form.values.MaxInactivity, c.inactivity);
        EXPECT_EQ(form.values.ScriptRXtimer, c.rxTimer);
    }
}

TEST_F(ScriptsPageTest, RangesAndCaptions) {
    open();
    auto* inactivity = child<QSpinBox>(*page, "inactivityMinutes");
    auto* rxTimer = child<QSpinBox>(*page, "rxTimerSeconds");
    EXPECT_EQ(inactivity->minimum(), 5);
    EXPECT_EQ(inactivity->maximum(), 120);
    EXPECT_EQ(rxTimer->minimum(), 2);
    EXPECT_EQ(rxTimer->maximum(), 20);
    EXPECT_EQ(child<QCheckBox>(*page, "autoReconnect")->text().toStdString(), texts[311]);
    EXPECT_EQ(child<QLabel>(*page, "rxTimerLabel")->text().toStdString(), texts[313]);
}
