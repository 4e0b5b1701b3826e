/*
 * Tests the commands page, with nine shortcut command fields and a quick-connect command. The text
 * of the quick-connect field decides whether the "run automatically" box can be ticked. Both the
 * box and its enabled state reach the taken form, the latter as autoConnectEnabled.
 */
#include "CommandsPage.h"

#include "PageFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

using namespace veluna;

namespace {

class CommandsPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<CommandsPage> page;

    void open() { page = makePage<CommandsPage>(); }
    QCheckBox* autoConnect() { return child<QCheckBox>(*page, "autoConnect"); }
    QLineEdit* quickConnect() { return child<QLineEdit>(*page, "quickConnect"); }
};

} // namespace

TEST_F(CommandsPageTest, RunAutomaticallyNeedsAQuickConnection) {
    struct Case {
        std::string quick;
        bool autoConnect;
        bool enabled, ticked;
    };
    // An empty command disables and unticks the box even when AutoConnect was stored as true. A
    // single space counts as a command, because it is not trimmed.
    const Case cases[] = {
        {"", true, false, false},        {"", false, false, false}, {"C F5XYZ", true, true, true},
        {"C F5XYZ", false, true, false}, {" ", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quick);
        settings.QuickConnect = c.quick;
        settings.AutoConnect = c.autoConnect;
        open();
        EXPECT_EQ(autoConnect()->isEnabled(), c.enabled);
        EXPECT_EQ(autoConnect()->isChecked(), c.ticked);
        const OptionsForm form = taken(*page);
        EXPECT_EQ(form.autoConnectEnabled, c.enabled);
        EXPECT_EQ(form.values.AutoConnect, c.ticked);
    }
}

// Backspace on "C" empties the field. Typing a command again enables the box but does not bring
// back the old tick.
TEST_F(CommandsPageTest, EmptyingTheQuickConnectionUnticksTheBox) {
    settings.QuickConnect = "C";
    settings.AutoConnect = true;
    open();
    quickConnect()->setFocus();
    QTest::keyClick(quickConnect(), Qt::Key_Backspace);
    EXPECT_FALSE(autoConnect()->isEnabled());
    EXPECT_FALSE(autoConnect()->isChecked());
    QTest::keyClicks(quickConnect(), "C DB0ABC");
    EXPECT_TRUE(autoConnect()->isEnabled());
    EXPECT_FALSE(autoConnect()->isChecked()) << "the tick is gone";
    autoConnect()->click();
    const OptionsForm form = taken(*page);
    EXPECT_EQ(form.values.QuickConnect, "C DB0ABC");
    EXPECT_TRUE(form.values.AutoConnect);
    EXPECT_TRUE(form.autoConnectEnabled);
}

TEST_F(CommandsPageTest, FillThenTakeGivesTheShortcutsBack) {
    settings.Shortcut = {"SH/DX", "SH/WWV", "", "SH/DX/20", "", "", "", "", "BYE"};
    settings.QuickConnect = "C DB0SUE";
    open();
    OptionsForm form;
    // Cleared first, so a match can only come from take() writing every entry, the empty ones in
    // the middle included.
    form.values.Shortcut = {};
    page->take(form);
    EXPECT_EQ(form.values.Shortcut, settings.Shortcut);
    EXPECT_EQ(form.values.QuickConnect, settings.QuickConnect);
}

TEST_F(CommandsPageTest, CommandsHoldEightyCharactersAndTheLabelsNameTheirKeys) {
    open();
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "shortcut" + std::to_string(i);
        auto* field = child<QLineEdit>(*page, name.c_str());
        EXPECT_EQ(field->maxLength(), 80);
        const auto labels = page->findChildren<QLabel*>();
        // Each field's label is found through its buddy, not by its name.
        const auto label =
            std::find_if(labels.begin(), labels.end(), [&](QLabel* l) { return l->buddy() == field; });
        ASSERT_NE(label, labels.end()) << name;
        // The label is translation text 265 followed by "-F" and the field's number, e.g. "-F3"
        // for shortcut3.
        EXPECT_EQ((*label)->text().toStdString(), texts[265] + "-F" + std::to_string(i));
    }
    EXPECT_EQ(quickConnect()->maxLength(), 80);
    EXPECT_EQ(autoConnect()->text(), QStringLiteral("run automatically at program start"));
}
