#pragma once

// Saves a window as a PNG for a person to look at. The windows screenshot test runs the widget tests whose
// name ends in "WindowShot" under Xvfb, at the default scale and at 150 %, with VELUNA_WINDOW_SHOTS naming
// the folder; elsewhere nothing is saved and the test only shows the window.

#include <QApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace veluna::testing {

inline void saveWindowShot(QWidget& window, const QString& name) {
    window.show();
    window.raise();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString folder = qEnvironmentVariable("VELUNA_WINDOW_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name + ".png"))) << name.toStdString();
}

} // namespace veluna::testing
