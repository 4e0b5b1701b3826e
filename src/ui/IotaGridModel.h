#pragma once

// The IOTA window's grid as a table over the database's 1400 records, without a copy of them: the
// reference, status letter, DXCC prefix, name and regional award letter of each record. Cells take the
// window's colours: the reference column and plain cells the database colour, a changed cell the change
// colour, the selected cell the focus colour (the editing colour in the editing mode). Text is black, grey
// on every cell of a reference not issued yet or deleted.

#include "ByteText.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace veluna {

class IotaDatabase;
class IotaEditing;
struct TSettings;

class IotaGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    IotaGridModel(IotaDatabase& database, IotaEditing& editing, const TSettings& settings,
                  const ByteText& text, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The prefix and name editors hand their text here.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The captions of the five columns.
    void setHeadings(const QStringList& headings);
    // The cell of a record (1..1400) changed its value or colour.
    void refreshCell(int record, int column);
    // Every cell may have changed (the records were reloaded or saved, the colours changed).
    void refreshAll();

private:
    IotaDatabase& database_;
    IotaEditing& editing_;
    const TSettings& settings_;
    const ByteText& text_;
    QStringList headings_;
};

} // namespace veluna
