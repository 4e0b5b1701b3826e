/*
 * Maps the engine's LineView onto Qt's model interface. The listener callbacks only note what
 * changed (rows trimmed from the top, a range of changed rows, a clear) and start a single-shot
 * timer; publish turns these notes into reset, remove, dataChanged and insert notices in that
 * order. Between publications the grid keeps its old row count in published_, and data shifts the
 * grid's rows by the trimmed count to reach the view's rows.
 */
#include "LineViewModel.h"
#include "SettingsColor.h"

#include "RowColors.h"

#include <QColor>
#include <algorithm>

namespace veluna {

LineViewModel::LineViewModel(LineView& view, ViewId id, const TSettings& settings, const ByteText& text,
                             QObject* parent)
    : QAbstractTableModel(parent), view_(view), id_(id), settings_(settings), text_(text),
      published_(static_cast<int>(view.rowCount())) {
    timer_.setSingleShot(true);
    timer_.setInterval(kPublishMs);
    connect(&timer_, &QTimer::timeout, this, &LineViewModel::publish);
    view_.setListener(this);
}

LineViewModel::~LineViewModel() {
    view_.setListener(nullptr);
}

int LineViewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : published_;
}

int LineViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

long long LineViewModel::viewRow(int row) const {
    // With 3 rows trimmed, grid row 5 reads view row 2, and grid row 1 gives -2, which becomes -1
    // and an empty cell.
    const long long r = static_cast<long long>(row) - static_cast<long long>(removedPending_);
    return r >= 0 && r < static_cast<long long>(view_.rowCount()) ? r : -1;
}

QVariant LineViewModel::data(const QModelIndex& index, int role) const {
    // While a clear is pending the grid's rows have no counterpart in the view.
    if (!index.isValid() || resetPending_)
        return {};
    const long long r = viewRow(index.row());
    if (r < 0)
        return {};
    const ViewRow& row = view_.row(static_cast<std::size_t>(r));
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return text_.toDisplay(row.text);
    case Qt::ForegroundRole:
        return qColorOfSetting(rowColors(id_, row.code, settings_).text);
    case Qt::BackgroundRole:
        return qColorOfSetting(rowColors(id_, row.code, settings_).background);
    default:
        return {};
    }
}

Qt::ItemFlags LineViewModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells are editable so the view can open an editor; setData discards what is typed.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool LineViewModel::setData(const QModelIndex&, const QVariant&, int) {
    return false;
}

void LineViewModel::rowsAppended(std::size_t, std::size_t) {
    // Appended rows need no note: publish finds them by comparing the view's row count with
    // published_.
    schedule();
}

void LineViewModel::rowChanged(std::size_t row) {
    const auto r = static_cast<long long>(row);
    changedFirst_ = changedFirst_ < 0 ? r : std::min(changedFirst_, r);
    changedLast_ = std::max(changedLast_, r);
    schedule();
}

void LineViewModel::rowsRemovedFromTop(std::size_t count) {
    removedPending_ += count;
    if (changedFirst_ >= 0) {
        // The changed range moves with the trim: changed 2..5 with 3 trimmed becomes 0..2, while
        // changed 1..2 drops below 0 and is cleared.
        changedFirst_ = std::max(0LL, changedFirst_ - static_cast<long long>(count));
        changedLast_ -= static_cast<long long>(count);
        if (changedLast_ < 0)
            changedFirst_ = changedLast_ = -1;
    }
    schedule();
}

void LineViewModel::viewCleared() {
    resetPending_ = true;
    schedule();
}

void LineViewModel::schedule() {
    // A running timer is not restarted, so a steady stream of changes is still published every
    // kPublishMs rather than postponed.
    if (!timer_.isActive())
        timer_.start();
}

void LineViewModel::publish() {
    timer_.stop();
    const int rows = static_cast<int>(view_.rowCount());
    if (resetPending_) {
        beginResetModel();
        resetPending_ = false;
        removedPending_ = 0;
        changedFirst_ = changedLast_ = -1;
        published_ = rows;
        endResetModel();
        emit published();
        return;
    }
    bool moved = false;
    if (removedPending_ > 0) {
        // The count is capped because trimmed rows may include appended ones the grid never got.
        // E.g. published 100, 10 trimmed, 5 appended: the view holds 95, grid rows 0..9 are
        // removed leaving 90, then rows 90..94 are inserted.
        const int gone = static_cast<int>(std::min<std::size_t>(removedPending_, published_));
        if (gone > 0) {
            beginRemoveRows({}, 0, gone - 1);
            published_ -= gone;
            removedPending_ = 0;
            endRemoveRows();
        }
        removedPending_ = 0;
        moved = true;
    }
    // Rows changed in place before they are inserted are drawn new anyway.
    if (changedFirst_ >= 0 && changedFirst_ < published_) {
        // After the trim, view and grid row numbers match, so the changed range only needs
        // clipping to the published rows.
        const int last = static_cast<int>(std::min<long long>(changedLast_, published_ - 1));
        emit dataChanged(index(static_cast<int>(changedFirst_), 0), index(last, 0));
    }
    changedFirst_ = changedLast_ = -1;
    if (rows > published_) {
        beginInsertRows({}, published_, rows - 1);
        published_ = rows;
        endInsertRows();
        moved = true;
    } else if (rows < published_) {
        beginRemoveRows({}, rows, published_ - 1);
        published_ = rows;
        endRemoveRows();
        moved = true;
    }
    // The signal fires only when rows were added or removed; a change in place alone does not make
    // a following grid scroll.
    if (moved)
        emit published();
}

} // namespace veluna
