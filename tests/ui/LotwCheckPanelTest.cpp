/*
 * Tests the LoTW check panel. Its field upper-cases typed or pasted text and takes only letters,
 * digits and slash, up to fifteen characters. It colours the text green when the whole entry is in
 * the user list and red otherwise; entries shorter than three characters are never looked up and
 * stay red. recheck() looks the text up again after the list changes. The owner's setters change
 * the labels and background but not the field's answer colour.
 */
#include "LotwCheckPanel.h"
#include "ByteText.h"
#include "LotwUserList.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace veluna;

namespace {

// The field's text colours for a found and a missing call.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

class LotwCheckPanelTest : public ::testing::Test {
protected:
    LotwUserList users;
    ByteText text;
    std::unique_ptr<LotwCheckPanel> panel;

    void SetUp() override {
        // W1AW and W1AWX both exist, so a call that starts with a listed one is still looked up
        // whole.
        users.assign({"DL1ABC", "K1ABC", "W1AW", "W1AWX"});
        panel = std::make_unique<LotwCheckPanel>(users, text);
        panel->show();
        field().setFocus();
    }
    QLineEdit& field() { return panel->field(); }
    QColor textColor() { return field().palette().color(QPalette::Text); }
    void type(const char* keys) { QTest::keyClicks(&field(), QString::fromLatin1(keys)); }
};

} // namespace

TEST_F(LotwCheckPanelTest, TypedCallIsUpperCasedAndColouredByTheList) {
    const struct {
        const char* typed;
        const char* shown;
        QColor color;
    } cases[] = {
        {"dl1abc", "DL1ABC", kGreen}, // in the list
        {"dl1abd", "DL1ABD", kRed},   // not in the list
        {"K1", "K1", kRed},           // too short to look up
        {"w1a", "W1A", kRed},         // looked up: not there
        {"w1aw", "W1AW", kGreen},
        {"w1aw/p", "W1AW/P", kRed}, // the field looks the whole call up, no parts
    };
    for (const auto& c : cases) {
        field().clear();
        type(c.typed);
        EXPECT_EQ(field().text(), c.shown) << c.typed;
        EXPECT_EQ(textColor(), c.color) << c.typed;
        // The panel reports a user exactly when the text is green.
        EXPECT_EQ(panel->showsUser(), c.color == kGreen) << c.typed;
    }
}

TEST_F(LotwCheckPanelTest, ShortTextStaysRedEvenWhenTheListHoldsIt) {
    // Even with "K1" listed, two characters are too few to look up.
    users.assign({"K1", "K1ABC"});
    type("k1");
    EXPECT_EQ(textColor(), kRed);
    type("a");
    EXPECT_EQ(textColor(), kRed);
    type("bc");
    EXPECT_EQ(textColor(), kGreen);
    QTest::keyClick(&field(), Qt::Key_Backspace);
    EXPECT_EQ(field().text(), "K1AB");
    // Deleting a character looks the shorter text up again.
    EXPECT_EQ(textColor(), kRed);
}

TEST_F(LotwCheckPanelTest, OnlyLettersDigitsAndSlashAreTaken) {
    type("w1");
    const std::pair<Qt::Key, QString> refused[] = {{Qt::Key_Minus, "-"},
                                                   {Qt::Key_Space, " "},
                                                   {Qt::Key_Period, "."},
                                                   {Qt::Key_Eacute, "\u00e9"},
                                                   {Qt::Key_Asterisk, "*"}};
    for (const auto& [key, typed] : refused) {
        // Each key carries its character, so the filter sees real text input.
        QTest::sendKeyEvent(QTest::Click, &field(), key, typed, Qt::NoModifier);
        EXPECT_EQ(field().text(), "W1") << typed.toStdString();
    }
    type("/4");
    EXPECT_EQ(field().text(), "W1/4");
}

TEST_F(LotwCheckPanelTest, SixteenthCharacterIsRefused) {
    // Fifteen characters fill the field; the sixteenth is dropped.
    type("abcdefghij12345");
    ASSERT_EQ(field().text(), "ABCDEFGHIJ12345");
    type("x");
    EXPECT_EQ(field().text(), "ABCDEFGHIJ12345");
}

TEST_F(LotwCheckPanelTest, PastedTextIsFilteredTheSameWay) {
    QApplication::clipboard()->setText(QStringLiteral("w1aw-x"));
    field().paste();
    // The hyphen is dropped from the pasted text, which is also upper-cased and then looked up.
    EXPECT_EQ(field().text(), "W1AWX");
    EXPECT_EQ(textColor(), kGreen);
    // The caret stays after the pasted text.
    EXPECT_EQ(field().cursorPosition(), 5);
}

TEST_F(LotwCheckPanelTest, ReloadedListIsSeenOnRecheck) {
    type("ja1xyz");
    EXPECT_EQ(textColor(), kRed);
    users.assign({"JA1XYZ"});
    // recheck() looks the current text up against the reassigned list.
    panel->recheck();
    EXPECT_EQ(textColor(), kGreen);
}

TEST_F(LotwCheckPanelTest, OwnerSetsTheLabelsAndColours) {
    EXPECT_EQ(panel->checkLabel().text(), "LoTW users check:");
    panel->setLabelText(QStringLiteral("Check:"));
    panel->setCountText(QStringLiteral("(12,345 known callsigns)"));
    panel->setColors(QColor(1, 2, 3), QColor(4, 5, 6));
    EXPECT_EQ(panel->checkLabel().text(), "Check:");
    EXPECT_EQ(panel->countLabel().text(), "(12,345 known callsigns)");
    EXPECT_EQ(panel->countLabel().palette().color(QPalette::WindowText), QColor(4, 5, 6));
    // The background colour goes to the panel and the text colour to the count label.
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(1, 2, 3));
    // The field's colour remains the answer of the check.
    type("dl1abc");
    EXPECT_EQ(textColor(), kGreen);
}
