#include "OptionsDialog.h"
#include "ui/MainWindowFixture.h"

#include <QAction>
#include <QListWidget>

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
        // Centred over the main window, on its screen.
        const QPoint centre = window->frameGeometry().center();
        EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - centre.x()), 2) << name;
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
