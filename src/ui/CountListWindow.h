#pragma once

// The list behind a count of a statistics window: the DXCC prefixes or IOTA references counted in the cell,
// 15 to a row, the window titled with the row and column of the count. Its height follows the rows: the
// grid is rows x row height + 5 high and the window 72 more, with OK and Print below the grid (kept on the
// screen: a list taller than the screen scrolls). Closing it empties the cells and the title.

#include "PagePrinter.h"

#include <QDialog>
#include <string>
#include <vector>

class QPushButton;
class QTableWidget;

namespace veluna {

class ByteText;
class LanguageText;
struct TSettings;

class CountListWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kPerRow = 15;
    static constexpr int kGridExtra = 5;
    static constexpr int kWindowExtra = 72;

    CountListWindow(const TSettings& settings, const LanguageText& texts, const ByteText& text,
                    PagePrinter& printer, QWidget* parent = nullptr);

    // Fills the list and shows it. printPerLine: how many items a printed line takes.
    void showList(const std::string& title, const std::vector<std::string>& items, std::size_t printPerLine,
                  PrintedDatabase database);

    QTableWidget& grid() { return *grid_; }
    QPushButton& okButton() { return *ok_; }
    QPushButton& printButton() { return *print_; }
    // The items shown, row by row.
    std::vector<std::string> items() const { return items_; }

    static int rowsFor(std::size_t items) {
        return items == 0 ? 0 : static_cast<int>((items - 1) / kPerRow) + 1;
    }

    void retranslate();
    void printList();

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void empty();

    const LanguageText& texts_;
    const ByteText& text_;
    PagePrinter& printer_;
    QTableWidget* grid_;
    QPushButton* ok_;
    QPushButton* print_;
    std::string title_;
    std::vector<std::string> items_;
    std::size_t printPerLine_ = kPerRow;
    PrintedDatabase database_ = PrintedDatabase::Dxcc;
};

} // namespace veluna
