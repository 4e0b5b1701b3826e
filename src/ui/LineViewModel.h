#pragma once

// A one-column table over one of the engine's line views, without a copy of its rows. The view tells the
// model what changed; the model collects those changes and publishes them to the grid at most every
// kPublishMs, so that a feed of thousands of lines a second costs a few repaints, not one per line.

#include "ByteText.h"
#include "LineView.h"
#include "TSettings.h"
#include "ViewId.h"

#include <QAbstractTableModel>
#include <QTimer>

namespace veluna {

class LineViewModel : public QAbstractTableModel, private LineViewListener {
    Q_OBJECT
public:
    static constexpr int kPublishMs = 50;

    LineViewModel(LineView& view, ViewId id, const TSettings& settings, const ByteText& text,
                  QObject* parent = nullptr);
    ~LineViewModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Whatever was typed into an opened cell is thrown away: the row text never changes.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    ViewId viewId() const { return id_; }
    LineView& view() { return view_; }
    // Publishes the collected changes now (the timer does it otherwise).
    void publish();
    bool publishPending() const { return timer_.isActive(); }

signals:
    // Rows were added or removed on the grid: a grid that follows the newest row scrolls.
    void published();

private:
    void rowsAppended(std::size_t first, std::size_t count) override;
    void rowChanged(std::size_t row) override;
    void rowsRemovedFromTop(std::size_t count) override;
    void viewCleared() override;
    void schedule();
    // The view row behind a row the grid knows; -1 when it has been trimmed away meanwhile.
    long long viewRow(int row) const;

    LineView& view_;
    ViewId id_;
    const TSettings& settings_;
    const ByteText& text_;
    QTimer timer_;
    int published_ = 0;              // rows the grid knows
    std::size_t removedPending_ = 0; // rows trimmed from the top since the last publication
    bool resetPending_ = false;
    long long changedFirst_ = -1, changedLast_ = -1; // view rows changed since the last publication
};

} // namespace veluna
