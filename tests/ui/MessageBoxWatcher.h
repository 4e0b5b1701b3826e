#pragma once

// Answers the message boxes a window shows while the watcher lives, as an operator would: each box's text is
// kept, then its OK (or Yes) button is pressed, or the button set in `press`. The boxes run their own event
// loop, in which the watcher's timer keeps firing.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace veluna::testing {

class MessageBoxWatcher {
public:
    MessageBoxWatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    QStringList texts;
    QMessageBox::StandardButton press = QMessageBox::NoButton;

private:
    void answer() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            texts << box->text();
            QAbstractButton* ok =
                press != QMessageBox::NoButton ? box->button(press) : box->button(QMessageBox::Ok);
            if (!ok && press == QMessageBox::NoButton)
                ok = box->button(QMessageBox::Yes);
            if (ok)
                ok->click();
            else
                box->reject();
        }
    }
    QTimer timer_;
};

} // namespace veluna::testing
