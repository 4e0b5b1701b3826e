#include "ViewCellDelegate.h"

#include <QLineEdit>
#include <QPainter>

namespace veluna {

void ViewCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const QColor background = index.data(Qt::BackgroundRole).value<QColor>();
    const QColor text = index.data(Qt::ForegroundRole).value<QColor>();
    painter->save();
    painter->fillRect(option.rect, background);
    painter->setFont(option.font);
    painter->setPen(text);
    const QRect textRect = option.rect.adjusted(kTextMargin, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (option.state & QStyle::State_Selected) {
        // The selected row keeps its colours; a frame in its text colour marks it.
        painter->setPen(QPen(text, 1, Qt::DotLine));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QWidget* ViewCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFont(option.font);
    editor->setFrame(false);
    return editor;
}

void ViewCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    // The key that opened the cell arrives after this; the row text is what the operator selects from.
    line->setText(index.data(Qt::EditRole).toString());
}

void ViewCellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // Edits are thrown away.
}

} // namespace veluna
