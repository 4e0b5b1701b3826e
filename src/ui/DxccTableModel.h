#pragma once

// The DXCC window's grid over the database's entities, without a copy of them: the prefix, the name and
// the fifteen letters of the shown display, in the colours of each cell's look. Typing into an open prefix
// or name cell goes to the editor.

#include "ByteText.h"
#include "DxccEditor.h"
#include "TSettings.h"

#include <QAbstractTableModel>

namespace veluna {

class LanguageText;

class DxccTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Entries beside the database (the heading of the name column) come from texts.
    DxccTableModel(DxccDatabase& database, DxccEditor& editor, const TSettings& settings,
                   const LanguageText& texts, const ByteText& text, QObject* parent = nullptr);
    ~DxccTableModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The editor changed letters, looks or the display: the cells are drawn again.
    void refresh();
    // The headings again (the language changed).
    void retranslate();

    // The foreground and background colours of a look.
    static std::pair<QColor, QColor> colors(DxccCellLook look, const TSettings& settings);

signals:
    // The database was reloaded, sorted or got entities added or removed: the grid was rebuilt.
    void rebuilt();

private:
    DxccDatabase& database_;
    DxccEditor& editor_;
    const TSettings& settings_;
    const LanguageText& texts_;
    const ByteText& text_;
};

} // namespace veluna
