#pragma once

// The text editors of the IOTA grid: the DXCC prefix (four characters, shown in upper case while typed) and
// the island group name (fifty characters). The other cells have no editor.

#include <QStyledItemDelegate>

namespace veluna {

class IotaCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace veluna
