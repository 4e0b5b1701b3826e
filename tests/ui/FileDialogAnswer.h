#pragma once

// Answers the first modal file dialog that appears, from the event loop the dialog runs.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace veluna::testing {

inline void whenDialogOpens(std::function<void(QFileDialog&)> answer) {
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [answer, tries, poll] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
            return;
        }
        if (++*tries < 500) // five seconds; then the test fails rather than hangs
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

} // namespace veluna::testing
