/*
 * Implements FileChooser with a modal QFileDialog built for each call. Each method sets the accept
 * and file modes, then hands the dialog to run, which sets the title, filters and starting folder,
 * runs it and turns the first selected file into a path. Cancelling or an empty selection gives
 * nullopt. displayPath and pathOf convert between std::filesystem paths and QString through Qt's
 * file name encoding.
 */
#include "FileChooser.h"

#include <QFile>
#include <QFileDialog>

namespace veluna {

namespace {

std::optional<std::filesystem::path> run(QFileDialog& dialog, const QString& title,
                                         const QStringList& filters, const std::filesystem::path& folder) {
    dialog.setWindowTitle(title);
    dialog.setNameFilters(filters);
    // An empty folder leaves the dialog in its own default directory.
    if (!folder.empty())
        dialog.setDirectory(displayPath(folder));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // Only the first selected name is used; an empty list or an empty first name counts as
    // cancelled.
    if (files.isEmpty() || files.front().isEmpty())
        return std::nullopt;
    return pathOf(files.front());
}

} // namespace

QString displayPath(const std::filesystem::path& path) {
    // The path's bytes are decoded with QFile::decodeName; pathOf encodes with QFile::encodeName,
    // so the two functions undo each other.
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

std::filesystem::path pathOf(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

std::optional<std::filesystem::path> QtFileChooser::openFile(const QString& title, const QStringList& filters,
                                                             const std::filesystem::path& folder) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog accept only a file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog, title, filters, folder);
}

std::optional<std::filesystem::path> QtFileChooser::saveFile(const QString& title, const QStringList& filters,
                                                             const QString& defaultSuffix,
                                                             const std::filesystem::path& folder) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false); // the operator agrees to an overwrite
    return run(dialog, title, filters, folder);
}

std::optional<std::filesystem::path> QtFileChooser::chooseFolder(const QString& title,
                                                                 const std::filesystem::path& folder) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    // ShowDirsOnly hides files, and no filters are passed, so only folders can be chosen.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return run(dialog, title, {}, folder);
}

} // namespace veluna
