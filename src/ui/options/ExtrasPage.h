#pragma once

// The Extras page of the options dialog: three grids of 100 rows, the DXCC links (a callsign and the DXCC
// prefix it counts for), the calls that raise a special alarm and the calls that never raise one. Letters
// are upper-cased as they are typed.

#include "OptionsPage.h"

class QGroupBox;
class QLineEdit;
class QTableWidget;

namespace veluna {

class ExtrasPage : public OptionsPage {
    Q_OBJECT
public:
    ExtrasPage(const OptionsContext& context, QWidget* parent);

    void fill() override;
    void beginShowing() override;
    void take(OptionsForm& form) const override;
    void retranslate() override;

    // Brings the prefix cell of a DXCC link row forward and selects it (a link the confirmation refused).
    void selectLinkCell(int row);

    static constexpr int kRows = kMaxListCalls;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadGrids();
    void prepareEditor(QTableWidget& grid, QLineEdit& editor);
    std::string cellText(const QTableWidget& grid, int row, int column) const;

    QGroupBox* linkGroup_ = nullptr;
    QTableWidget* links_ = nullptr;
    QGroupBox* seekGroup_ = nullptr;
    QTableWidget* seekCalls_ = nullptr;
    QGroupBox* noAlarmGroup_ = nullptr;
    QTableWidget* noAlarmCalls_ = nullptr;
};

} // namespace veluna
