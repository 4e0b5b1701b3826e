#pragma once

// The table of the DXCC window: the keyboard and the mouse move the selected cell only to cells the
// window allows (no other row in editing mode, no prefix or name column outside the paper display).

#include <QTableView>
#include <functional>

namespace veluna {

class DxccGrid : public QTableView {
    Q_OBJECT
public:
    // allowed(row, column), both counted from 0 as the grid counts them.
    using CellRule = std::function<bool(int row, int column)>;

    explicit DxccGrid(CellRule allowed, QWidget* parent = nullptr);

    // Keeps what was typed into an open cell and closes it.
    void finishCellEdit();
    bool cellEditOpen() const { return state() == QAbstractItemView::EditingState; }
    // The grid asks for room for every column and this many rows.
    void setVisibleRows(int rows) { visibleRows_ = rows; }
    QSize sizeHint() const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CellRule allowed_;
    int visibleRows_ = 20;
};

} // namespace veluna
