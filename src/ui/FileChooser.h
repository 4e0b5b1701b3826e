#pragma once

// The file dialogs of the main window's file functions behind a small interface, so that the functions can
// be driven without a dialog on screen. Filters are Qt name filters, e.g. "Text files (*.txt)"; the first
// one is selected when the dialog opens.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

class QWidget;

namespace veluna {

class FileChooser {
public:
    virtual ~FileChooser() = default;

    // An existing file; nullopt when the operator cancelled.
    virtual std::optional<std::filesystem::path> openFile(const QString& title, const QStringList& filters,
                                                          const std::filesystem::path& folder) = 0;
    // A file to write: a name typed without a suffix gets defaultSuffix; an existing file is only taken
    // after the operator agreed to overwrite it. Nullopt when the operator cancelled.
    virtual std::optional<std::filesystem::path> saveFile(const QString& title, const QStringList& filters,
                                                          const QString& defaultSuffix,
                                                          const std::filesystem::path& folder) = 0;
    // An existing folder, the dialog opening in folder; nullopt when the operator cancelled. A chooser that
    // offers no folders answers as if cancelled.
    virtual std::optional<std::filesystem::path> chooseFolder(const QString& /*title*/,
                                                              const std::filesystem::path& /*folder*/) {
        return std::nullopt;
    }
};

// The chooser on QFileDialog, modal over parent.
class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent) : parent_(parent) {}

    std::optional<std::filesystem::path> openFile(const QString& title, const QStringList& filters,
                                                  const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> saveFile(const QString& title, const QStringList& filters,
                                                  const QString& defaultSuffix,
                                                  const std::filesystem::path& folder) override;
    std::optional<std::filesystem::path> chooseFolder(const QString& title,
                                                      const std::filesystem::path& folder) override;

private:
    QWidget* parent_;
};

// File names between the engine (bytes of the file system) and the widgets.
QString displayPath(const std::filesystem::path& path);
std::filesystem::path pathOf(const QString& name);

} // namespace veluna
