/*
 * Makes the DXCC and IOTA windows and their statistics windows on first use, each held in a
 * QPointer so a deleted window is made again. Each database window's statistics and print requests
 * are connected to members here. Those members build a statistics window or a printout from the
 * engine's database and hand it to the one PagePrinter made in the constructor. Retranslation and
 * settings reach only the windows that exist. The destructor deletes the statistics windows before
 * the database windows.
 */
#include "AwardWindows.h"

#include "AwardPrintouts.h"
#include "DxccStatisticsWindow.h"
#include "DxccWindow.h"
#include "Engine.h"
#include "IotaStatisticsWindow.h"
#include "IotaUpdateCommand.h"
#include "IotaWindow.h"
#include "PagePrinter.h"
#include "SettingsWriters.h"
#include "WindowPlacement.h"

namespace veluna {

AwardWindows::AwardWindows(Engine& engine, const ByteText& text, UserNotifier& notifier, QWidget* parent)
    : engine_(engine), text_(text), notifier_(notifier), parent_(parent),
      printer_(std::make_unique<PagePrinter>(engine.settings(), engine.clock(), text, notifier)) {}

AwardWindows::~AwardWindows() {
    // The statistics windows print through the printer; every window reads the engine's databases.
    delete dxccStatistics_.data();
    delete iotaStatistics_.data();
    delete dxcc_.data();
    delete iota_.data();
}

DxccWindow* AwardWindows::dxccWindow() const {
    return dxcc_;
}

IotaWindow* AwardWindows::iotaWindow() const {
    return iota_;
}

DxccStatisticsWindow* AwardWindows::dxccStatistics() const {
    return dxccStatistics_;
}

IotaStatisticsWindow* AwardWindows::iotaStatistics() const {
    return iotaStatistics_;
}

void AwardWindows::openDxcc(const SpotContext& spot) {
    if (!dxcc_) {
        dxcc_ = new DxccWindow(engine_.parts().dxcc(), engine_.settings(), engine_.texts(), text_, notifier_,
                               engine_.dataFolder(), parent_);
        // The database window is the context of these connections, so they end when it is
        // destroyed; they call back into this object, whose destructor deletes its windows first.
        QObject::connect(dxcc_, &DxccWindow::statisticsRequested, dxcc_, [this] { showDxccStatistics(); });
        QObject::connect(dxcc_, &DxccWindow::printRequested, dxcc_, [this] { printDxccDatabase(); });
    }
    // A reused window is moved to the new spot's entity and band each time.
    dxcc_->openAt(spot.prefix, spot.band);
}

void AwardWindows::openIota(int record) {
    if (!iota_) {
        iota_ = new IotaWindow(engine_.parts().iota(), engine_.settings(), engine_.texts(), text_, notifier_,
                               engine_.dataFolder(), parent_);
        QObject::connect(iota_, &IotaWindow::statisticsRequested, iota_, [this] { showIotaStatistics(); });
        QObject::connect(iota_, &IotaWindow::printRequested, iota_, [this] { printIotaDatabase(); });
    }
    iota_->openOn(record);
}

bool AwardWindows::updateIotaDatabase() {
    // The settings writer is passed as a callback, so the command stores the IOTA options through
    // the engine's store.
    const IotaUpdateOutcome outcome = IotaUpdateCommand(engine_.parts().iota(), notifier_, engine_.texts())
                                          .run(engine_.dataFolder(), engine_.settings(),
                                               [this](TSettings& s) { SaveOptIOTA(engine_.store(), s); });
    // The grid shows the new list, or its saved edits.
    if (iota_)
        iota_->refresh();
    // Only Done counts as made; the IOTA window is refreshed whatever the outcome.
    return outcome == IotaUpdateOutcome::Done;
}

void AwardWindows::retranslate() {
    if (dxcc_)
        dxcc_->retranslate();
    if (iota_)
        iota_->retranslate();
    if (dxccStatistics_)
        dxccStatistics_->retranslate();
    if (iotaStatistics_)
        iotaStatistics_->retranslate();
}

void AwardWindows::applySettings() {
    if (iota_)
        iota_->applySettings();
}

bool AwardWindows::closeForExit() {
    // Each database window asks about its unsaved changes as it closes; the operator may keep it open.
    if (iota_ && iota_->isVisible() && !iota_->close())
        return false;
    if (dxcc_ && dxcc_->isVisible() && !dxcc_->close())
        return false;
    return true;
}

void AwardWindows::showDxccStatistics() {
    // dxcc_ is used unchecked because this is reached only from the DXCC window's
    // statisticsRequested connection.
    const DxccDisplay display = dxcc_->editor().display();
    if (!dxccStatistics_) {
        dxccStatistics_ = new DxccStatisticsWindow(engine_.parts().dxcc(), display, engine_.settings(),
                                                   engine_.texts(), text_, *printer_, parent_);
        // Placed against the DXCC window only when first made; later calls keep where it stands.
        placeOverMainWindow(*dxccStatistics_, *dxcc_);
    }
    // The current display is passed on every call, so a reused window follows the DXCC window's
    // display.
    dxccStatistics_->setDisplay(display);
    dxccStatistics_->showCounts();
}

void AwardWindows::showIotaStatistics() {
    if (!iotaStatistics_)
        iotaStatistics_ = new IotaStatisticsWindow(engine_.parts().iota(), engine_.settings(),
                                                   engine_.texts(), text_, *printer_, parent_);
    iotaStatistics_->showCounts();
}

void AwardWindows::printDxccDatabase() {
    DxccWindow* window = dxcc_;
    // The status line reads and writes the DXCC window's own text, so the printer can put that
    // text back afterwards.
    const StatusLine status{[window] { return window->statusText(); },
                            [window](const QString& t) { window->setStatusText(t); }};
    printer_->print(AwardPrintouts::dxccDatabase(engine_.parts().dxcc().records(), window->editor().display(),
                                                 engine_.settings(), engine_.texts()),
                    window, PrintedDatabase::Dxcc, status);
}

void AwardWindows::printIotaDatabase() {
    IotaWindow* window = iota_;
    // Back to an empty text afterwards: the window shows its key hint again.
    const StatusLine status{[] { return QString(); },
                            [window](const QString& t) { window->setStatusText(t); }};
    printer_->print(AwardPrintouts::iotaDatabase(engine_.parts().iota(), engine_.settings(), engine_.texts()),
                    window, PrintedDatabase::Iota, status);
}

} // namespace veluna
