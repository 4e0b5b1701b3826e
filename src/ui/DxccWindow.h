#pragma once

// The DXCC window: the operator's DXCC records in a grid of prefix, name and the fifteen status letters,
// shown as paper QSLs (F1), LoTW credits (F2) or both merged (F3), with editing mode, the type-ahead
// search, adding and deleting entities, and the question about unsaved changes when it closes. The rules
// are the editor's; the window shows them and passes the keys on.

#include "ByteText.h"
#include "DxccEditor.h"

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veluna {

class DxccGrid;
class DxccTableModel;

class DxccWindow : public QWidget {
    Q_OBJECT
public:
    // The widths of the prefix, name and letter columns, and the window's width (0: as the grid needs),
    // on a screen of this many logical dots per inch.
    struct Widths {
        int prefix;
        int name;
        int letter;
        int window;
    };
    static Widths widthsForDpi(int logicalDpi);

    DxccWindow(DxccDatabase& database, const TSettings& settings, const LanguageText& texts,
               const ByteText& text, UserNotifier& notifier, const std::filesystem::path& dataFolder,
               QWidget* parent = nullptr);
    ~DxccWindow() override;

    // Shows the window in front, on the entity of a spot (prefix, band code); see DxccEditor::openAt.
    void openAt(const std::string& prefix, int band);
    void setDisplay(DxccDisplay display);
    // Every caption from the language texts.
    void retranslate();

    // The time the type-ahead search measures, in milliseconds of a steady clock.
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

    DxccEditor& editor() { return *editor_; }
    DxccGrid& grid() { return *grid_; }
    DxccTableModel& model() { return *model_; }
    QPushButton& addButton() { return *add_; }
    QPushButton& deleteButton() { return *delete_; }
    QPushButton& statisticsButton() { return *stats_; }
    QPushButton& printButton() { return *print_; }
    QRadioButton& displayChoice(DxccDisplay display);
    QString statusText() const;
    // Another text on the status line while something runs (printing); the caller puts the old one back.
    void setStatusText(const QString& text);

signals:
    void statisticsRequested();
    void printRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool gridKey(int key, const QString& typed, Qt::KeyboardModifiers modifiers);
    // The editor's state on the grid: selected cell, open text cell, looks, buttons, title, status.
    void showEditorState();
    // What was typed into an open prefix or name cell goes to the database before anything else happens.
    void keepTypedText();
    void applyFonts();
    void applyFontsAndWidths();
    void showTopRow();

    const TSettings& settings_;
    const LanguageText& texts_;
    const ByteText& text_;
    std::unique_ptr<DxccEditor> editor_;
    DxccTableModel* model_ = nullptr;
    DxccGrid* grid_ = nullptr;
    QGroupBox* displayBox_ = nullptr;
    QRadioButton* paper_ = nullptr;
    QRadioButton* lotw_ = nullptr;
    QRadioButton* both_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* stats_ = nullptr;
    QPushButton* print_ = nullptr;
    QLabel* status_ = nullptr;
    std::function<qint64()> clock_;
    bool placed_ = false;
    bool showingState_ = false;
};

} // namespace veluna
