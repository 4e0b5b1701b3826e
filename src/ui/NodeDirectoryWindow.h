#pragma once

// The node directory window: the operator's cluster nodes in a grid edited in place (name, server type,
// host, port, each row in the colour of its server type), the buttons that insert, delete, append, sort and
// save rows, the record count, a pie chart of the software the nodes run, and the Connect button that
// connects the current terminal's connection to the node of the current row (or disconnects it). Closing
// it with unsaved edits asks whether to save them. It stays above the main window without blocking it.

#include "DirectoryConnect.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;

namespace veluna {

class ByteText;
class Engine;
class NodeCellDelegate;
class NodeDirectory;
class NodeDirectoryModel;
class ServerTypePie;
class UserNotifier;

class NodeDirectoryWindow : public QWidget, private DirectoryPanel {
    Q_OBJECT
public:
    // currentTerminal gives the terminal the main window shows; leaving() is called when the Close button
    // closes the window (the keyboard goes back to the terminal's input line).
    NodeDirectoryWindow(Engine& engine, const ByteText& text, UserNotifier& notifier,
                        std::function<int()> currentTerminal, std::function<void()> leaving,
                        QWidget* parent = nullptr);
    ~NodeDirectoryWindow() override;

    // Ctrl+N and the Telnet button: shown (or raised) with the status of the current terminal.
    void open();
    // The connect button and status for the current terminal's connection.
    void RefreshDirectoryStatus();
    // A socket event of a connection: its status text and the connect button's caption.
    void showLinkStatus(const std::string& status, const std::string& caption);
    void retranslate();

    // The buttons' operations, on the grid's current row.
    void connectCurrentRow();
    void insertRow();
    void appendRow();
    void deleteRow();
    void sortRows();
    bool save();
    // Before the program ends: unsaved edits are saved or dropped as the operator answers; false when the
    // operator called the end off.
    bool closeForExit();

    // The first visible row and the current row of the grid, 1-based, as the settings keep them.
    int topRow() const;
    int currentRow() const;
    void placeRows(int topRow, int currentRow);

    QTableView& grid() { return *grid_; }
    // "connect", "insert", "delete", "append", "sort", "save", "close".
    QPushButton& button(const char* name) const;
    // Panel 0 the connection status, panel 1 the record count.
    QString statusText(int panel) const;
    ServerTypePie& pie() { return *pie_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // DirectoryPanel
    void showConnectStatus(const std::string& text) override;
    void setConnectEnabled(bool enabled) override;
    void closeAfterConnect() override;

    bool askToKeepEdits();
    void directoryChanged();
    void currentRowChanged();
    void focusCell(int row);
    std::string cell(int row, int column) const;
    QString lang(int line) const;

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    NodeDirectory& directory_;
    std::function<int()> currentTerminal_;
    std::function<void()> leaving_;
    DirectoryConnect connect_;
    std::unique_ptr<NodeDirectoryModel> model_;
    QTableView* grid_;
    NodeCellDelegate* delegate_;
    std::map<std::string, QPushButton*> buttons_;
    QLabel* status_;
    QLabel* count_;
    ServerTypePie* pie_;
    bool sized_ = false;
};

} // namespace veluna
