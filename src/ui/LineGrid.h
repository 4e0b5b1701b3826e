#pragma once

// The grid of one line view: one column as wide as MaxLineLength letters "X", the row height of "DX",
// scrolled a whole row at a time. It keeps the engine view's first visible row and row count up to date,
// and follows the newest row unless its hold flag is set.

#include "LineViewModel.h"

#include <QTableView>

namespace veluna {

class LineGrid : public QTableView {
    Q_OBJECT
public:
    // hold is the engine's flag for this view: set while the operator has scrolled away from the end.
    LineGrid(LineViewModel& model, bool& hold, QWidget* parent = nullptr);

    LineViewModel& lineModel() { return model_; }
    void applyFont(const QFont& font, int maxLineLength);

    bool hold() const { return hold_; }
    void setHold(bool on) { hold_ = on; }

    int firstVisibleRow() const;
    int fullyVisibleRows() const;
    int lastTop() const;
    void setTop(int row);
    // Last row at the bottom; with selectLast the last row is also selected. The hold flag is cleared.
    void showEnd(bool selectLast);

    // The scrolling keys of the main window; returns true when the key was one of them.
    bool scrollKey(int key);

signals:
    // The right mouse button pressed on row, x pixels right of where its text starts.
    void rightClicked(int row, int x);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void syncView();
    void onPublished();

    LineViewModel& model_;
    bool& hold_;
};

} // namespace veluna
