// The message boxes of the engine's questions: the answer is the button the operator pressed.

#include "WidgetNotifier.h"
#include "ByteText.h"
#include "MessageBoxWatcher.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

TEST(WidgetNotifier, AYesNoCancelQuestionAnswersWithThePressedButton) {
    const struct {
        QMessageBox::StandardButton pressed;
        Answer answer;
    } cases[] = {
        {QMessageBox::Yes, Answer::Yes},
        {QMessageBox::No, Answer::No},
        {QMessageBox::Cancel, Answer::Cancel},
        // No such button: the box is closed as by Escape.
        {QMessageBox::Abort, Answer::Cancel},
    };
    ByteText text;
    WidgetNotifier notifier(text);
    for (const auto& c : cases) {
        // A fresh watcher for each case answers the next box with its button and records the texts
        // shown.
        MessageBoxWatcher watcher;
        watcher.press = c.pressed;
        EXPECT_EQ(notifier.askOrCancel(BoxKind::Question, "Save the changes?"), c.answer) << c.pressed;
        EXPECT_EQ(watcher.texts, QStringList{"Save the changes?"});
    }
}

TEST(WidgetNotifier, ABoxStandsOverTheWindowTheOperatorWorksIn) {
    QWidget main;
    QWidget other;
    for (QWidget* w : {&main, &other}) {
        w->resize(200, 100);
        w->show();
    }
    ByteText text;
    WidgetNotifier notifier(text);
    // The notifier's parent is main, yet the box is expected over other, the active window.
    notifier.setParent(&main);
    other.activateWindow();
    // Waits for activation, since the box's parent is expected to follow the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    QWidget* boxParent = nullptr;
    // Set before show, because show returns only once the box is closed; the timer fires while the
    // box is up, records its parent and presses Ok.
    QTimer::singleShot(10, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                boxParent = box->parentWidget();
                box->button(QMessageBox::Ok)->click();
            }
    });
    notifier.show(BoxKind::Information, "Saved");
    EXPECT_EQ(boxParent, &other);
}
