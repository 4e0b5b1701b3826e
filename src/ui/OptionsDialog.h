#pragma once

// The options dialog: eighteen pages over the settings, OK and Cancel. Its controls mirror the settings
// while it is hidden: they are filled at start-up and again every time it closes, so that Cancel (or the
// close button, or Escape) simply discards what was typed. OK hands the pages' values to the confirmation
// and tells the main window what came of it. The dialog is not modal.

#include "OptionsConfirmation.h"
#include "OptionsContext.h"

#include <QDialog>
#include <QFutureWatcher>
#include <array>
#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QListWidget;
class QStackedWidget;

namespace veluna {

class Engine;
class ExtrasPage;
class OptionsPage;
class UserNotifier;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(Engine& engine, const ByteText& text, UserNotifier& notifier, QWidget* parent);
    ~OptionsDialog() override;

    // Every control from the settings, with the enabling rules.
    void fillOptionControls();
    // Shown centred on main (inside the screen) on the given page; the working state is taken when it was
    // hidden.
    void showOptions(QWidget& main, OptionsPageId page = OptionsPageId::General);
    // OK.
    void confirmOptions();
    // Every caption from the language texts.
    void retranslate();

    OptionsPage& page(OptionsPageId id) const { return *pages_[static_cast<std::size_t>(id)]; }
    OptionsPageId currentPage() const;
    void setCurrentPage(OptionsPageId id);
    bool closeBlocked() const { return closeBlocked_; }
    // What a refused key sounds like (tests listen to it).
    void setRefusalBeep(std::function<void()> beep) { context_.refusalBeep = std::move(beep); }

signals:
    // OK ran the option groups: the main window applies what they changed.
    void optionsConfirmed(const OptionsOutcome& outcome);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void checkPorts(PortChoice choice);
    // Looks at the machine's serial ports away from the event loop; the port lists follow while the dialog
    // is hidden, otherwise at its next filling.
    void scanSerialPorts();
    void serialPortsScanned();

    Engine& engine_;
    UserNotifier& notifier_;
    OptionsContext context_;
    OptionsConfirmation confirmation_;
    // The pages are listed down the left side: eighteen captions do not fit side by side as tabs.
    QListWidget* pageList_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::array<OptionsPage*, kOptionsPages> pages_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool closeBlocked_ = false;
    std::vector<std::string> machinePorts_;
    QFutureWatcher<std::vector<std::string>> portScan_;
};

} // namespace veluna
