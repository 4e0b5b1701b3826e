#pragma once

// A window of counts taken from a database: taken afresh whenever it opens, and when it is asked to show
// them again while open; kept inside the screen.

#include <QDialog>

namespace veluna {

class CountsWindow : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Takes the counts afresh from the database and shows them.
    virtual void recount() = 0;
    // What a Stats button does: the counts taken afresh, the window shown and brought to the front (also
    // when it is open already).
    void showCounts();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace veluna
