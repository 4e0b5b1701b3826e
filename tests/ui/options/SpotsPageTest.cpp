/*
 * Checks the spots page through OptionsPageRig, whose taken() starts from a form at the built-in
 * settings. Fill then take returns every show, archive and alarm flag. The talk archive box is
 * enabled from the display flag only when filling. The boxes carry fixed captions in a set order.
 */
#include "SpotsPage.h"
#include "OptionsPageRig.h"

#include <QCheckBox>

using namespace veluna;

namespace {

class SpotsPageTest : public veluna::testing::OptionsPageRig<SpotsPage> {
protected:
    QCheckBox& box(const char* name) { return control<QCheckBox>(name); }
};

TEST_F(SpotsPageTest, FillThenTakeGivesBackTheSettings) {
    TSettings some;
    some.ShowDX = false;
    some.ShowANN = false;
    some.ShowChat = false;
    some.ArchiveWWV = false;
    some.ArchiveTalk = false;
    some.AlarmWWV = true;
    some.AlarmTalk = false;
    // Between some and others, each show and archive flag is set false in one of them, so every
    // box is checked in both states.
    TSettings others;
    others.ShowWWV = false;
    others.ShowTalk = false;
    others.ArchiveDX = false;
    others.ArchiveANN = false;
    others.ArchiveChat = false;
    for (const TSettings& s : {TSettings{}, some, others}) {
        settings = s;
        open();
        const TSettings v = taken().values;
        EXPECT_EQ(std::vector<bool>({v.ShowDX, v.ShowWWV, v.ShowANN, v.ShowTalk, v.ShowChat}),
                  std::vector<bool>({s.ShowDX, s.ShowWWV, s.ShowANN, s.ShowTalk, s.ShowChat}));
        EXPECT_EQ(std::vector<bool>({v.ArchiveDX, v.ArchiveWWV, v.ArchiveANN, v.ArchiveTalk, v.ArchiveChat}),
                  std::vector<bool>({s.ArchiveDX, s.ArchiveWWV, s.ArchiveANN, s.ArchiveTalk, s.ArchiveChat}));
        EXPECT_EQ(v.AlarmWWV, s.AlarmWWV);
        EXPECT_EQ(v.AlarmTalk, s.AlarmTalk);
    }
}

TEST_F(SpotsPageTest, TalkArchiveBoxFollowsTheDisplayOnlyWhenFilled) {
    settings.ShowTalk = false;
    open();
    EXPECT_FALSE(box("archiveTalk").isEnabled());
    // Clicking showTalk does not enable the archive box; only fill looks at the display flag.
    box("showTalk").click();
    EXPECT_FALSE(box("archiveTalk").isEnabled());
    // A disabled box still says what is archived.
    EXPECT_TRUE(taken().values.ArchiveTalk);
    settings.ShowTalk = true;
    page->fill();
    EXPECT_TRUE(box("archiveTalk").isEnabled());
    box("showTalk").click();
    EXPECT_TRUE(box("archiveTalk").isEnabled());
}

TEST_F(SpotsPageTest, KindsInTheirOrder) {
    // Object names are "show", "archive" or "alarm" followed by the kind. No open() is called: the
    // captions are set by retranslate in SetUp.
    const char* kinds[][2] = {
        {"Dx", "DX"}, {"Wwv", "WWV/WCY"}, {"Ann", "ANN"}, {"Talk", "TALK"}, {"Chat", "CHAT"}};
    for (const auto& kind : kinds) {
        EXPECT_EQ(box((std::string("show") + kind[0]).c_str()).text(), kind[1]);
        EXPECT_EQ(box((std::string("archive") + kind[0]).c_str()).text(), kind[1]);
    }
    EXPECT_EQ(box("alarmWwv").text(), "WWV/WCY");
    EXPECT_EQ(box("alarmTalk").text(), "TALK");
}

} // namespace
