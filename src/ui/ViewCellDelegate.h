#pragma once

// Draws a row of a line view in the colours of its code, the text 2 pixels from the left edge, and opens a
// cell as an editor in which the operator can select and copy; what is typed there is thrown away.

#include <QStyledItemDelegate>

namespace veluna {

class ViewCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Pixels between a cell's left edge and its text.
    static constexpr int kTextMargin = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

} // namespace veluna
