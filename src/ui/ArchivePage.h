#pragma once

// One page of archive records as the browser shows it: a header row with the column titles in the window's
// face colour, then up to 20 record rows in the archive colours, the selected row inverted. A click on a
// record row selects it. The records keep their columns: the page is drawn in a fixed-pitch font.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace veluna {

class ArchivePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 20;

    explicit ArchivePage(QWidget* parent = nullptr);

    void setColours(const QColor& text, const QColor& background);
    void setHeader(const QString& header);
    // The records of the page and the selected row (1..20, 0 none).
    void setRows(const QStringList& rows, int selectedRow);

    const QStringList& rows() const { return rows_; }
    int selectedRow() const { return selected_; }
    // The row (1..20) at a point of the widget, 0 for the header and below the last record.
    int rowAt(const QPoint& point) const;
    int rowHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void rowClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString header_;
    QStringList rows_;
    int selected_ = 0;
    QColor text_ = Qt::black;
    QColor background_ = Qt::white;
};

} // namespace veluna
