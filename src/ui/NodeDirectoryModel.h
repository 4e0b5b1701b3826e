#pragma once

// The node directory as the directory window's grid shows it: one row per directory row, the columns
// name, server type ("Srv"), host and port, each row filled with the colour of its server type, the type
// centred. Edits of a cell go to the directory, which cuts them to their fields.

#include "NodeDirectory.h"

#include <QAbstractTableModel>
#include <functional>

namespace veluna {

class ByteText;

class NodeDirectoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // headings gives the caption of each column (0..3).
    NodeDirectoryModel(NodeDirectory& directory, const ByteText& text, std::function<QString(int)> headings,
                       QObject* parent = nullptr);
    ~NodeDirectoryModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The most characters each column's field holds.
    static int capacity(int column);
    // The headings again (the language changed).
    void retranslate();

signals:
    // The directory changed in any way (an edit, a row added or removed, a load or save).
    void directoryChanged();

private:
    void follow(const NodeDirectoryChange& change);

    NodeDirectory& directory_;
    const ByteText& text_;
    std::function<QString(int)> headings_;
};

} // namespace veluna
