/*
 * A table model that reads each cell straight from IotaDatabase and asks IotaEditing for the
 * selected cell, whether a cell may be edited, and writes of edited text. Row r is record r + 1.
 * Edits arrive through setData, and the owner announces outside changes with refreshCell or
 * refreshAll.
 */
#include "IotaGridModel.h"

#include "IotaBlocks.h"
#include "IotaDatabase.h"
#include "IotaEditing.h"
#include "SettingsColor.h"
#include "TSettings.h"
#include "TextUtil.h"

namespace veluna {

namespace {

// The change mark behind each editable column.
IotaColumn markOf(int column) {
    // Any column not listed, the region column among them, maps to the region mark.
    switch (column) {
    case IotaEditing::StatusColumn:
        return icStatus;
    case IotaEditing::DxccColumn:
        return icDxcc;
    case IotaEditing::NameColumn:
        return icName;
    default:
        return icRegion;
    }
}

const QColor kGreyText(128, 128, 128);

} // namespace

IotaGridModel::IotaGridModel(IotaDatabase& database, IotaEditing& editing, const TSettings& settings,
                             const ByteText& text, QObject* parent)
    : QAbstractTableModel(parent), database_(database), editing_(editing), settings_(settings), text_(text) {}

int IotaGridModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : kIotaRecords;
}

int IotaGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : IotaEditing::kColumns;
}

QVariant IotaGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Rows are 0-based and records 1-based, so row 0 is record 1.
    const int record = index.row() + 1;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const TIotaRec& rec = database_.record(record);
        switch (column) {
        case IotaEditing::ReferenceColumn:
            return QString::fromLatin1(IotaBlocks::referenceText(record));
        case IotaEditing::StatusColumn:
            // Status and region are single characters, turned into one-character strings for
            // display.
            return text_.toDisplay(std::string(1, rec.Status));
        case IotaEditing::DxccColumn:
            // The trailing padding of the fixed-length fields is trimmed.
            return text_.toDisplay(trimRight(rec.Dxcc));
        case IotaEditing::NameColumn:
            return text_.toDisplay(trimRight(rec.Name));
        default:
            return text_.toDisplay(std::string(1, rec.Region));
        }
    }
    case Qt::TextAlignmentRole:
        if (column == IotaEditing::StatusColumn || column == IotaEditing::RegionColumn)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        const TColors& c = settings_.Colors;
        if (column == IotaEditing::ReferenceColumn)
            return qColorOfSetting(c.ColBkDXCC);
        // The selected cell's colour wins over the change colour, and editing mode picks the edit
        // colour over the focus colour.
        if (record == editing_.row() && column == editing_.column())
            return qColorOfSetting(editing_.editing() ? c.ColBkDXCCedit : c.ColBkDXCCfocus);
        if (database_.marked(record, markOf(column)))
            return qColorOfSetting(c.ColBkDXCCmodif);
        return qColorOfSetting(c.ColBkDXCC);
    }
    case Qt::ForegroundRole:
        return database_.isUnissued(record) || database_.isDeleted(record) ? kGreyText : QColor(Qt::black);
    default:
        return {};
    }
}

QVariant IotaGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display captions within the given headings come from headings_; anything
    // else is left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= headings_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return headings_[section];
}

Qt::ItemFlags IotaGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Whether a cell is editable is decided per record and column by IotaEditing.
    if (editing_.textEditable(index.row() + 1, index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool IotaGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The text is converted back from display form. When IotaEditing refuses it, the cell is
    // unchanged and no change is signalled.
    if (!editing_.setText(index.row() + 1, index.column(), text_.fromInput(value.toString())))
        return false;
    emit dataChanged(index, index);
    return true;
}

void IotaGridModel::setHeadings(const QStringList& headings) {
    headings_ = headings;
    // All columns are announced as changed, whatever the number of headings given.
    emit headerDataChanged(Qt::Horizontal, 0, IotaEditing::kColumns - 1);
}

void IotaGridModel::refreshCell(int record, int column) {
    // An out-of-range record gives an invalid index and no signal; record 0, for instance, would
    // be row -1.
    const QModelIndex cell = index(record - 1, column);
    if (cell.isValid())
        emit dataChanged(cell, cell);
}

void IotaGridModel::refreshAll() {
    // One signal covering every row and column.
    emit dataChanged(index(0, 0), index(kIotaRecords - 1, IotaEditing::kColumns - 1));
}

} // namespace veluna
