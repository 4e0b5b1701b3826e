#pragma once

// The table of a statistics window: row headings down the left, column headings on top, counts right-aligned,
// in the statistics colours, sized to show every cell without scrolling. Enter or a double-click on a count
// asks for the list behind it.

#include <QStringList>
#include <QTableWidget>
#include <vector>

namespace veluna {

struct TSettings;

class StatisticsGrid : public QTableWidget {
    Q_OBJECT
public:
    // shadeHeadings: the headings on the shaded statistics background instead of the table's own.
    StatisticsGrid(const TSettings& settings, bool shadeHeadings, QWidget* parent = nullptr);

    void setHeadings(const QStringList& rows, const QStringList& columns);
    // values[row][column]; the table keeps its size and selection.
    void setCounts(const std::vector<std::vector<long>>& values);
    long count(int row, int column) const;
    void selectCell(int row, int column);
    // Width and height that show every cell.
    QSize fullSize() const;

signals:
    void countChosen(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace veluna
