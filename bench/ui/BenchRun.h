#pragma once

// The start of a window benchmark: the offscreen platform unless another was chosen, and a run on a copy of
// the given data folder with a fresh settings store, so that the operator's files are never touched.

#include "Engine.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <filesystem>

namespace veluna::bench {

inline void offscreenUnlessChosen() {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The engine options of a run on a copy of dataFolder made in work.
inline EngineOptions copiedDataRun(const QTemporaryDir& work, const char* dataFolder) {
    const std::filesystem::path root = work.path().toStdString();
    std::filesystem::copy(dataFolder, root / "data", std::filesystem::copy_options::recursive);
    EngineOptions options;
    options.dataFolder = root / "data";
    options.storeFile = root / "settings.sqlite";
    return options;
}

} // namespace veluna::bench
