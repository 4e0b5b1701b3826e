/*
 * Shows the node directory as a flat four-column table and passes cell edits back to it. Grid rows
 * are 0-based while the directory numbers its rows from 1, so every call across the boundary adds
 * or subtracts one. The directory reports each change through the listener installed in the
 * constructor and removed in the destructor, and follow turns it into the matching Qt model
 * notifications before emitting directoryChanged. Text goes through ByteText in both directions,
 * toDisplay for showing and fromInput for edits.
 */
#include "NodeDirectoryModel.h"

#include "ByteText.h"
#include "ServerTypeCounts.h"
#include "TTelnetRec.h"

#include <QColor>

namespace veluna {

namespace {

// The column count; capacity and the window's headings callback handle the columns 0 through 3.
constexpr int kColumns = 4;

// The value keeps red in its lowest byte: 0x00C08040 gives red 0x40, green 0x80 and blue 0xC0.
QColor fromBgr(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace

NodeDirectoryModel::NodeDirectoryModel(NodeDirectory& directory, const ByteText& text,
                                       std::function<QString(int)> headings, QObject* parent)
    : QAbstractTableModel(parent), directory_(directory), text_(text), headings_(std::move(headings)) {
    directory_.setListener([this](const NodeDirectoryChange& change) { follow(change); });
}

NodeDirectoryModel::~NodeDirectoryModel() {
    // Clearing the listener keeps the directory from calling follow on a model that no longer
    // exists.
    directory_.setListener({});
}

int NodeDirectoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : directory_.NodeCount();
}

int NodeDirectoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

int NodeDirectoryModel::capacity(int column) {
    switch (static_cast<NodeColumn>(column)) {
    case NodeColumn::Name:
        return TTelnetRec::kNameCapacity;
    case NodeColumn::ServerType:
        return 1;
    case NodeColumn::Host:
        return TTelnetRec::kHostCapacity;
    case NodeColumn::Port:
        return TTelnetRec::kPortCapacity;
    }
    // A column outside the four NodeColumn cases gets 0.
    return 0;
}

QVariant NodeDirectoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= directory_.NodeCount())
        return {};
    // Directory rows count from 1: grid row 0 is directory row 1.
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text_.toDisplay(directory_.cellText(row, static_cast<NodeColumn>(index.column())));
    case Qt::BackgroundRole:
        // The row's background is the colour ServerTypeCounts gives its server type, converted
        // from its byte order.
        return fromBgr(ServerTypeCounts::rowColour(directory_.record(row).serverType()));
    case Qt::ForegroundRole:
        return QColor(Qt::black); // the row colours are light whatever the desktop's theme
    case Qt::TextAlignmentRole:
        return static_cast<int>(Qt::AlignVCenter) |
               (index.column() == static_cast<int>(NodeColumn::ServerType) ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft);
    default:
        return {};
    }
}

bool NodeDirectoryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // The directory tells what changed; an unchanged text changes nothing.
    directory_.editCell(index.row() + 1, static_cast<NodeColumn>(index.column()),
                        text_.fromInput(value.toString()));
    return true;
}

Qt::ItemFlags NodeDirectoryModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant NodeDirectoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return section >= 0 && section < kColumns ? headings_(section) : QVariant();
}

void NodeDirectoryModel::retranslate() {
    // Headings are asked of the callback on each read, so signalling the whole horizontal header
    // is enough after a language change.
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

void NodeDirectoryModel::follow(const NodeDirectoryChange& change) {
    // The directory tells after the fact; the grid reads the rows again from it.
    switch (change.kind) {
    case NodeDirectoryChange::Kind::Reset:
        beginResetModel();
        endResetModel();
        break;
    case NodeDirectoryChange::Kind::RowChanged:
        // A change at directory row r repaints grid row r-1 across all four columns.
        emit dataChanged(index(change.row - 1, 0), index(change.row - 1, kColumns - 1));
        break;
    case NodeDirectoryChange::Kind::RowsInserted:
        // Directory rows row..row+count-1 map to grid rows row-1..row+count-2: two rows inserted
        // at row 3 become grid rows 2 and 3.
        beginInsertRows({}, change.row - 1, change.row + change.count - 2);
        endInsertRows();
        break;
    case NodeDirectoryChange::Kind::RowsRemoved:
        beginRemoveRows({}, change.row - 1, change.row + change.count - 2);
        endRemoveRows();
        break;
    // Only the modified flag changed: no rows are repainted, but directoryChanged is still emitted
    // below.
    case NodeDirectoryChange::Kind::ModifiedChanged:
        break;
    }
    emit directoryChanged();
}

} // namespace veluna
