#pragma once

// The shortcut picker: the nine stored shortcut commands in a grid, the first one selected; double-click,
// Enter or the TX button sends the selected one through the callback and closes the window.

#include <QDialog>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace veluna {

class ByteText;
class LanguageText;
struct TSettings;

class ShortcutPicker : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNumberColumnWidth = 20;
    static constexpr int kMinTextColumnWidth = 120;
    static constexpr int kMaxTextColumnWidth = 400;
    static constexpr int kTextMargin = 12;

    // send receives the shortcut number, 1..9. The shortcuts are read from settings each time the window
    // opens, so changes made in the options show up.
    ShortcutPicker(const TSettings& settings, const LanguageText& texts, const ByteText& text,
                   std::function<void(int)> send, QWidget* parent = nullptr);

    // Reads the shortcuts and the language, sizes the window to them and selects shortcut 1.
    void refresh();
    // The language changed: captions and fonts again (with the shortcuts, which they size).
    void retranslate() { refresh(); }
    // Refreshes, places the window over main (inside the screen) and shows it in front.
    void showOver(const QWidget& main);

    // The selected shortcut, 1..9, or 0 when none is selected.
    int selectedShortcut() const;
    // Closes the window and sends the selected shortcut.
    void sendSelected();

    // The text column's width for texts of these pixel widths.
    static int textColumnWidth(const std::vector<int>& textWidths);

    QTableWidget& grid() { return *grid_; }
    QPushButton& closeButton() { return *close_; }
    QPushButton& txButton() { return *tx_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TSettings& settings_;
    const LanguageText& texts_;
    const ByteText& text_;
    std::function<void(int)> send_;
    QTableWidget* grid_;
    QPushButton* close_;
    QPushButton* tx_;
};

} // namespace veluna
