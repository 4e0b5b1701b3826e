#pragma once

// Draws a cell of the DXCC grid in its own colours (the grid's selection colours are not used: the look
// of the selected cell comes with the cell), letters centred, prefix and name 2 pixels from the left edge;
// and opens the prefix (upper case, 4 characters) or the name (20 characters) as a text field. Enter and
// Esc in that field both keep what was typed and end the editing.

#include <QStyledItemDelegate>

namespace veluna {

class DxccCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kTextMargin = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    // Enter or Esc in the text field: what was typed is in the model, the field is closed.
    void textEditEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace veluna
