#pragma once

// The DXCC statistics of the DXCC window's display (paper, LoTW or both): per mode and band how many
// entities are worked and confirmed, for the current, the deleted or all entities (it opens on the current
// ones). Enter or a double-click on a count lists the entities behind it; Print prints the table shown. The
// counts are taken afresh from the database every time the window opens.

#include "CountsWindow.h"
#include "DxccDisplay.h"
#include "DxccStatistics.h"
#include "PagePrinter.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace veluna {

class ByteText;
class CountListWindow;
class DxccDatabase;
class LanguageText;
class StatisticsGrid;
struct TSettings;

class DxccStatisticsWindow : public CountsWindow {
    Q_OBJECT
public:
    DxccStatisticsWindow(const DxccDatabase& database, DxccDisplay display, const TSettings& settings,
                         const LanguageText& texts, const ByteText& text, PagePrinter& printer,
                         QWidget* parent = nullptr);

    // The display whose letters are counted from the next opening on.
    void setDisplay(DxccDisplay display);
    DxccDisplay display() const { return display_; }
    DxccGroup group() const { return group_; }
    void setGroup(DxccGroup group);
    void recount() override;

    StatisticsGrid& grid() { return *grid_; }
    QRadioButton& groupButton(DxccGroup group);
    QPushButton& printButton() { return *print_; }
    QLabel& statusLine() { return *status_; }
    CountListWindow& countList() { return *list_; }

    // The list behind the count at row and column of the table, when there is one to show.
    void openList(int row, int column);
    void printTable();
    void retranslate();

private:
    void fill();

    const DxccDatabase& database_;
    DxccDisplay display_;
    const LanguageText& texts_;
    const ByteText& text_;
    PagePrinter& printer_;
    DxccStatistics statistics_;
    DxccGroup group_ = DxccGroup::Current;
    StatisticsGrid* grid_;
    QRadioButton* current_;
    QRadioButton* deleted_;
    QRadioButton* all_;
    QPushButton* print_;
    QLabel* status_;
    CountListWindow* list_;
};

} // namespace veluna
