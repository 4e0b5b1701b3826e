/*
 * Presents the database's entities to a Qt view as a table: the row count comes from the database,
 * while cell text, looks and the open text cell come from the editor and colours from the
 * settings. View row r is editor row r + 1, because the editor counts rows from 1. The listener
 * set in the constructor wraps every editor rebuild in a model reset and then emits rebuilt; the
 * destructor removes it again. Only the cell the editor holds open as text is editable, and
 * setData hands the typed bytes to the editor and repaints that row.
 */
#include "DxccTableModel.h"

#include "LanguageText.h"
#include "SettingsColor.h"
#include "TextUtil.h"

namespace veluna {

namespace {

// Headings of the letter columns in column order; headerData indexes this with the section minus
// kFirstLetterColumn, so its fifteen entries line up with the columns from kFirstLetterColumn to
// kGridColumns - 1.
constexpr const char* kLetterHeadings[] = {"CW", "SSB", "DI", "160", "80", "40", "30", "20",
                                           "17", "15",  "12", "10",  "6",  "2",  "SAT"};
// Index into the language texts of the name column's heading.
constexpr int kNameHeading = 82;

} // namespace

DxccTableModel::DxccTableModel(DxccDatabase& database, DxccEditor& editor, const TSettings& settings,
                               const LanguageText& texts, const ByteText& text, QObject* parent)
    : QAbstractTableModel(parent), database_(database), editor_(editor), settings_(settings), texts_(texts),
      text_(text) {
    // The editor's databaseChanged runs between beginResetModel and endResetModel, so attached
    // views drop their rows before the count changes and read them again afterwards; rebuilt is
    // emitted only once the reset is complete.
    database_.setListener([this] {
        beginResetModel();
        editor_.databaseChanged();
        endResetModel();
        emit rebuilt();
    });
}

DxccTableModel::~DxccTableModel() {
    // The listener captures this, so it is cleared before the model goes and the database no
    // longer calls into it.
    database_.setListener(nullptr);
}

int DxccTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : database_.count();
}

int DxccTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : DxccEditor::kGridColumns;
}

QVariant DxccTableModel::data(const QModelIndex& index, int role) const {
    // Rows past the database's count give no data, e.g. while a view still holds an index from
    // before a removal.
    if (!index.isValid() || index.row() >= database_.count())
        return {};
    // Example: view row 0 is editor row 1.
    const int row = index.row() + 1;
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text_.toDisplay(editor_.cellText(row, column));
    case Qt::EditRole:
        // The edit role gives the text trimmed on the right, so the cell editor opens on the text
        // without trailing blanks.
        return text_.toDisplay(trimRight(editor_.cellText(row, column)));
    case Qt::ForegroundRole:
        return colors(editor_.look(row, column), settings_).first;
    case Qt::BackgroundRole:
        return colors(editor_.look(row, column), settings_).second;
    case Qt::TextAlignmentRole:
        // The prefix and name columns, which come before kFirstLetterColumn, are left-aligned; the
        // letter columns are centred.
        return column < DxccEditor::kFirstLetterColumn ? int(Qt::AlignLeft | Qt::AlignVCenter)
                                                       : int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant DxccTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headings, other roles and sections outside the grid fall back to the base class's
    // answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= DxccEditor::kGridColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == DxccEditor::kPrefixColumn)
        return QStringLiteral("Pfx");
    if (section == DxccEditor::kNameColumn)
        return text_.toDisplay(texts_[kNameHeading]);
    // Example: section kFirstLetterColumn + 3 gives "160".
    return QString::fromLatin1(kLetterHeadings[section - DxccEditor::kFirstLetterColumn]);
}

Qt::ItemFlags DxccTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only the prefix or name being typed opens as text.
    if (editor_.textCellOpen() && index.row() + 1 == editor_.row() && index.column() == editor_.column())
        f |= Qt::ItemIsEditable;
    return f;
}

bool DxccTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The check goes through flags, so a write reaches the editor only for the open text cell; any
    // other role or cell returns false and nothing changes.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // setCellText takes no position: it writes into the editor's open cell, which flags has just
    // matched to this index.
    editor_.setCellText(text_.fromInput(value.toString()));
    // The change is signalled for the whole row, from column 0 to the last column, not only the
    // edited cell.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), DxccEditor::kGridColumns - 1));
    return true;
}

void DxccTableModel::refresh() {
    // An empty database has no valid index to signal, so nothing is emitted; otherwise every cell
    // is marked changed.
    if (database_.count() > 0)
        emit dataChanged(index(0, 0), index(database_.count() - 1, DxccEditor::kGridColumns - 1));
}

void DxccTableModel::retranslate() {
    // Only the name heading comes from the language texts (the prefix and letter headings are
    // fixed), so only that section is signalled.
    emit headerDataChanged(Qt::Horizontal, DxccEditor::kNameColumn, DxccEditor::kNameColumn);
}

// Shaded keeps the normal foreground but takes its background from the settings themselves rather
// than from settings.Colors; Normal falls through to the default pair after the switch.
std::pair<QColor, QColor> DxccTableModel::colors(DxccCellLook look, const TSettings& settings) {
    const TColors& c = settings.Colors;
    switch (look) {
    case DxccCellLook::Shaded:
        return {qColorOfSetting(c.ColDXCC), qColorOfSetting(settings.ColBkDXCCshade)};
    case DxccCellLook::Modified:
        return {qColorOfSetting(c.ColDXCCmodif), qColorOfSetting(c.ColBkDXCCmodif)};
    case DxccCellLook::Focus:
        return {qColorOfSetting(c.ColDXCCfocus), qColorOfSetting(c.ColBkDXCCfocus)};
    case DxccCellLook::Edit:
        return {qColorOfSetting(c.ColDXCCedit), qColorOfSetting(c.ColBkDXCCedit)};
    case DxccCellLook::Normal:
        break;
    }
    return {qColorOfSetting(c.ColDXCC), qColorOfSetting(c.ColBkDXCC)};
}

} // namespace veluna
