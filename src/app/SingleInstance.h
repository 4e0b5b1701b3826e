#pragma once

// One running VELUNA per settings store: the first start holds a lock file beside the store and listens on
// a local socket; a second start finds the lock, asks the first to come forward and gives up.

#include <QLocalServer>
#include <QLockFile>
#include <filesystem>
#include <functional>
#include <memory>

namespace veluna {

class SingleInstance {
public:
    // activate runs in the first instance when a second one starts.
    SingleInstance(const std::filesystem::path& storeFile, std::function<void()> activate);
    // False when another instance runs for the same store; it has been asked to come forward.
    bool acquire();

private:
    QString serverName() const;

    std::filesystem::path storeFile_;
    std::function<void()> activate_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};

} // namespace veluna
