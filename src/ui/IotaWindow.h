#pragma once

// The IOTA window: the operator's 1400 IOTA references in a grid to look through and edit (see IotaEditing
// for the keys), a Goto box that jumps to a reference, the Stats, Print and OK buttons and a status line
// with the keys of the current mode. Closing with unsaved edits asks whether to save them.

#include "ByteText.h"
#include "IotaEditing.h"
#include "IotaGotoBox.h"

#include <QWidget>
#include <filesystem>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace veluna {

class IotaDatabase;
class IotaGridModel;
class LanguageText;
class UserNotifier;
struct TSettings;

class IotaWindow : public QWidget {
    Q_OBJECT
public:
    // Column widths in pixels, and on screens of 120 dots per inch or more.
    static constexpr int kColumnWidths[IotaEditing::kColumns] = {65, 50, 55, 410, 30};
    static constexpr int kWideColumnWidths[IotaEditing::kColumns] = {70, 60, 60, 510, 35};
    static constexpr int kVisibleRows = 20;

    IotaWindow(IotaDatabase& database, const TSettings& settings, const LanguageText& texts,
               const ByteText& text, UserNotifier& notifier, std::filesystem::path dataFolder,
               QWidget* parent = nullptr);
    ~IotaWindow() override;

    // Shows the window in front on record (1..1400): its status cell selected, nine rows above it on
    // screen, the editing mode off.
    void openOn(int record);
    // Captions, title and status line from the language texts.
    void retranslate();
    // Colours, fonts, column widths and the title with the own callsign from the settings.
    void applySettings();
    // The records or their change marks changed behind the grid's back (saved, updated).
    void refresh();
    // A text for the status line while something runs (printing); an empty text brings the key hint back.
    void setStatusText(const QString& text);
    // What a refused key in the Goto box sounds like (tests listen to it).
    void setRefusalBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    QTableView& grid() { return *grid_; }
    QLineEdit& gotoField() { return *gotoField_; }
    QLabel& statusLine() { return *status_; }
    const IotaEditing& editing() const { return editing_; }
    // The record at the top of the grid.
    int topRecord() const;

signals:
    void statisticsRequested();
    void printRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool gridKey(QKeyEvent& event);
    // The grid's selection follows the editing state.
    void showCurrent();
    void currentMoved(const QModelIndex& now, const QModelIndex& before);
    void toggleEditing();
    void gotoEdited(const QString& text);
    void gotoEntered();
    void showKeyHint();

    IotaDatabase& database_;
    const TSettings& settings_;
    const LanguageText& texts_;
    const ByteText& text_;
    UserNotifier& notifier_;
    std::filesystem::path dataFolder_;
    IotaEditing editing_;
    IotaGotoBox gotoBox_;
    IotaGridModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* gotoLabel_ = nullptr;
    QLineEdit* gotoField_ = nullptr;
    QPushButton* stats_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* ok_ = nullptr;
    QLabel* status_ = nullptr;
    QString busyText_;
    std::function<void()> beep_;
    bool placed_ = false;
};

} // namespace veluna
