#include "OptionsDialog.h"
#include "ui/MainWindowFixture.h"

#include <QAction>
#include <QListWidget>
#include <QScreen>

using namespace veluna;
using namespace veluna::testing;

namespace {

using OptionsDialogTest = MainWindowFixture;

// A station that has set its callsign before.
class KnownStationTest : public MainWindowFixture {
protected:
    void prepare(EngineOptions& o) override {
        SettingsStore(o.storeFile).open()->writeString("MyCall", "F5XYZ");
    }
};

} // namespace

TEST_F(OptionsDialogTest, FirstRunOpensTheLocalPageOnceTheSplashHasGone) {
    OptionsDialog* dialog = window->optionsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    window->splashClosed();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->currentPage(), OptionsPageId::Local);
    EXPECT_FALSE(dialog->isModal());
}

TEST_F(KnownStationTest, SplashLeavesTheOptionsClosedAndTheMenuOpensThemOnTheGeneralPage) {
    window->splashClosed();
    OptionsDialog& dialog = *window->optionsDialog();
    EXPECT_FALSE(dialog.isVisible());
    for (const char* name : {"options", "optionsButton"}) {
        QAction* a = window->menuAction(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
        a->trigger();
        EXPECT_TRUE(dialog.isVisible()) << name;
        EXPECT_EQ(dialog.currentPage(), OptionsPageId::General) << name;
        // Over the main window and kept on its screen (here the dialog is larger than the window).
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = dialog.frameGeometry();
        EXPECT_TRUE(frame.left() >= screen.left() && frame.top() >= screen.top()) << name;
        EXPECT_TRUE(frame.right() <= screen.right() || frame.left() == screen.left()) << name;
        EXPECT_TRUE(frame.bottom() <= screen.bottom() || frame.top() == screen.top()) << name;
        EXPECT_TRUE(frame.intersects(window->frameGeometry())) << name;
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(OptionsDialogTest, PagesAreListedInTheirOrderWithTheLanguageCaptions) {
    const auto* list = window->optionsDialog()->findChild<QListWidget*>(QStringLiteral("pageList"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), kOptionsPages);
    const QString expected[] = {"General", "Local",  "DXCC",     "LoTW",    "IOTA",     "Spots",
                                "Filters", "Extras", "Chat",     "Sound",   "Spelling", "Terminals",
                                "Scripts", "TNC",    "Commands", "Colours", "Fonts",    "CAT"};
    for (int i = 0; i < kOptionsPages; ++i)
        EXPECT_EQ(list->item(i)->text(), expected[i]) << i;
}
