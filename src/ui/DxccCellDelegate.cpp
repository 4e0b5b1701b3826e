/*
 * Paints each cell from the model's background, foreground and display roles, without the style's
 * selection drawing. Cells are edited in a frameless QLineEdit whose length limit depends on the
 * column. An event filter turns Enter, Return and Esc into commit-and-close, then emits
 * textEditEnded so the view can react after the edit.
 */
#include "DxccCellDelegate.h"

#include "DxccEditor.h"
#include "TDxccRec.h"
#include "UpperCaseTyping.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace veluna {

void DxccCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QColor>());
    // Columns from kFirstLetterColumn on are centred; the earlier ones are left-aligned and inset
    // by kTextMargin.
    const bool letter = index.column() >= DxccEditor::kFirstLetterColumn;
    const QRect textRect = letter ? option.rect : option.rect.adjusted(kTextMargin, 0, 0, 0);
    painter->drawText(textRect,
                      (letter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QWidget* DxccCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFont(option.font);
    editor->setFrame(false);
    const bool prefix = index.column() == DxccEditor::kPrefixColumn;
    // The prefix column is limited to kDxccPrefixLength, and every other edited column to
    // kDxccNameLength.
    editor->setMaxLength(static_cast<int>(prefix ? kDxccPrefixLength : kDxccNameLength));
    if (prefix)
        upperCaseWhileTyping(*editor);
    return editor;
}

void DxccCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // The cast relies on each editor coming from createEditor, which only makes QLineEdits.
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void DxccCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool DxccCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Esc commits here just as Enter does, and returning true keeps the base filter from also
        // handling the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit textEditEnded();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace veluna
