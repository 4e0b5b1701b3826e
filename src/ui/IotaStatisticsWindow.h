#pragma once

// The IOTA statistics: per continent, regional award and in total how many references are counted, worked
// and confirmed, and the panel of IOTA awards, each box checked when the award is reached, half checked
// when it is within reach and empty when it is out of reach (the operator cannot change them). Enter or a
// double-click on a count lists the references behind it; Print prints the table and the award states. The
// counts are taken afresh from the database every time the window opens.

#include "CountsWindow.h"
#include "IotaAwardStates.h"
#include "IotaStatistics.h"
#include "PagePrinter.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace veluna {

class ByteText;
class CountListWindow;
class IotaDatabase;
class LanguageText;
class StatisticsGrid;
struct TSettings;

class IotaStatisticsWindow : public CountsWindow {
    Q_OBJECT
public:
    IotaStatisticsWindow(const IotaDatabase& database, const TSettings& settings, const LanguageText& texts,
                         const ByteText& text, PagePrinter& printer, QWidget* parent = nullptr);

    void recount() override;

    StatisticsGrid& grid() { return *grid_; }
    // The award boxes in the order of IotaAwardStates.
    const std::vector<QCheckBox*>& awardBoxes() const { return boxes_; }
    QPushButton& printButton() { return *print_; }
    QLabel& statusLine() { return *status_; }
    CountListWindow& countList() { return *list_; }

    void openList(int row, int column);
    void printTable();
    void retranslate();

private:
    void fill();

    const IotaDatabase& database_;
    const TSettings& settings_;
    const LanguageText& texts_;
    const ByteText& text_;
    PagePrinter& printer_;
    IotaStatistics statistics_;
    std::vector<IotaAward> awards_;
    StatisticsGrid* grid_;
    QGroupBox* panel_;
    std::vector<QCheckBox*> boxes_;
    QPushButton* print_;
    QLabel* status_;
    CountListWindow* list_;
};

} // namespace veluna
