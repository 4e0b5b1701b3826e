#pragma once

// The award windows of the main window: the DXCC and IOTA windows, their statistics windows and the printer
// they share, each made when it is first opened. The main window's menu entries and keys come here; the
// windows work on the engine's databases, so they go before the engine does.

#include "LastSpotContext.h"

#include <QPointer>
#include <memory>

class QWidget;

namespace veluna {

class PagePrinter;
class ByteText;
class DxccStatisticsWindow;
class DxccWindow;
class Engine;
class IotaStatisticsWindow;
class IotaWindow;
class UserNotifier;

class AwardWindows {
public:
    AwardWindows(Engine& engine, const ByteText& text, UserNotifier& notifier, QWidget* parent);
    ~AwardWindows();

    // The DXCC window in front, on the entity and band column of a spot.
    void openDxcc(const SpotContext& spot);
    // The IOTA window in front, on a record (1..1400).
    void openIota(int record);
    // "Update IOTA DB": unsaved edits settled, the new list read and the options' last issued numbers stored;
    // the IOTA window follows. True when the update was made.
    bool updateIotaDatabase();

    void retranslate();
    void applySettings();
    // Settles the unsaved changes of the open database windows before the run ends; false when the operator
    // keeps one open.
    bool closeForExit();

    DxccWindow* dxccWindow() const;
    IotaWindow* iotaWindow() const;
    DxccStatisticsWindow* dxccStatistics() const;
    IotaStatisticsWindow* iotaStatistics() const;
    PagePrinter& printer() { return *printer_; }

private:
    void showDxccStatistics();
    void printDxccDatabase();
    void showIotaStatistics();
    void printIotaDatabase();

    Engine& engine_;
    const ByteText& text_;
    UserNotifier& notifier_;
    QWidget* parent_;
    std::unique_ptr<PagePrinter> printer_;
    QPointer<DxccWindow> dxcc_;
    QPointer<IotaWindow> iota_;
    QPointer<DxccStatisticsWindow> dxccStatistics_;
    QPointer<IotaStatisticsWindow> iotaStatistics_;
};

} // namespace veluna
