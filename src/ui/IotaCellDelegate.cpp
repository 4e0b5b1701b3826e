/*
 * Takes the default editor for the IOTA grid's cells and, when it is a QLineEdit, limits its
 * length for the DXCC or name column and upper-cases the DXCC column while typing.
 */
#include "IotaCellDelegate.h"

#include "IotaEditing.h"
#include "TIotaRec.h"
#include "UpperCaseTyping.h"

#include <QLineEdit>

namespace veluna {

QWidget* IotaCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* field = qobject_cast<QLineEdit*>(editor);
    // Editors other than a line edit are returned untouched.
    if (!field)
        return editor;
    field->setObjectName(QStringLiteral("cellEditor"));
    if (index.column() == IotaEditing::DxccColumn) {
        field->setMaxLength(static_cast<int>(kIotaDxccLength));
        upperCaseWhileTyping(*field);
    } else {
        field->setMaxLength(static_cast<int>(kIotaNameLength));
    }
    return field;
}

} // namespace veluna
