/*
 * Checks the LoTW options page. The search, portable and alarm flags and the site text round-trip
 * through fill and take, including an empty site. The site is handed on exactly as typed, and the
 * search checkbox shows entry 209.
 */
#include "LotwPage.h"
#include "OptionsPageRig.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace veluna;

namespace {

class LotwPageTest : public veluna::testing::OptionsPageRig<LotwPage> {};

TEST_F(LotwPageTest, FillThenTakeGivesBackTheSettings) {
    const struct {
        bool search, portable, alarms;
        const char* site;
    } cases[] = {
        {true, false, false, "veluna.invalid"},
        {true, true, true, "lotw.example.org/users"},
        {false, true, false, ""},
    };
    for (const auto& c : cases) {
        settings.LotwSearch = c.search;
        settings.LotwPortable = c.portable;
        settings.LotwAlarms = c.alarms;
        settings.VELUNAsite = c.site;
        open();
        const TSettings v = taken().values;
        EXPECT_EQ(v.LotwSearch, c.search) << c.site;
        EXPECT_EQ(v.LotwPortable, c.portable) << c.site;
        EXPECT_EQ(v.LotwAlarms, c.alarms) << c.site;
        EXPECT_EQ(v.VELUNAsite, c.site);
    }
}

TEST_F(LotwPageTest, SiteIsHandedOnAsTyped) {
    open();
    control<QLineEdit>("site").setText("  HTTP://lotw.example.org/ ");
    // Trimming and cutting the scheme belong to OK, which also tells when the user file is missing.
    EXPECT_EQ(taken().values.VELUNAsite, "  HTTP://lotw.example.org/ ");
    EXPECT_EQ(control<QCheckBox>("lotwSearch").text(), caption(209));
}

} // namespace
