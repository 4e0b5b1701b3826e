/*
 * Tests the chat page's group fields: they are filled from ChatGroupList, taken back exactly as
 * typed, and reloaded from the settings when the page is shown again.
 */
#include "ChatPage.h"
#include "OptionsPageRig.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace veluna;

namespace {

class ChatPageTest : public veluna::testing::OptionsPageRig<ChatPage> {
protected:
    // Field names are 1-based, so field(2) is taken into chatFields[1].
    QLineEdit& field(int n) { return control<QLineEdit>(QStringLiteral("chatGroup%1").arg(n)); }
};

TEST_F(ChatPageTest, FillThenTakeGivesBackTheGroups) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"CQ-DX"},
        {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
    };
    for (const auto& groups : cases) {
        settings.ChatGroupList = groups;
        open();
        const OptionsForm form = taken();
        for (std::size_t i = 0; i < kMaxChatGroups; ++i)
            EXPECT_EQ(form.chatFields[i], i < groups.size() ? groups[i] : "") << i;
    }
    EXPECT_EQ(control<QGroupBox>("chatGroup").title(), caption(230));
}

TEST_F(ChatPageTest, FieldsAreTakenAsTypedAndReloadedWhenShown) {
    settings.ChatGroupList = {"QRP", "EME"};
    open();
    // Surrounding spaces are kept, since chat fields are not trimmed on take.
    field(2).setText(" moon bounce ");
    field(10).setText("last");
    const OptionsForm form = taken();
    EXPECT_EQ(form.chatFields[0], "QRP");
    EXPECT_EQ(form.chatFields[1], " moon bounce ");
    EXPECT_EQ(form.chatFields[9], "last");
    // beginShowing refills from the settings, dropping the unconfirmed edits.
    page->beginShowing();
    EXPECT_EQ(field(2).text(), "EME");
    EXPECT_EQ(field(10).text(), "");
}

} // namespace
