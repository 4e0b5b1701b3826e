#include "Engine.h"

#include "Connections.h"
#include "DataFileCheck.h"
#include "DxccPrefixCheck.h"
#include "LanguageCode.h"
#include "LanguageFile.h"
#include "QtAudioOutput.h"
#include "SettingsCodec.h"
#include "SettingsLoader.h"
#include "SettingsWriters.h"
#include "StationDevices.h"
#include "UserNotifier.h"

namespace veluna {

Engine::Engine(const EngineOptions& options, UserNotifier& notifier, TerminalHooks& terminalHooks,
               PipelineHooks& pipelineHooks)
    : dataFolder_(options.dataFolder), clock_(options.clock),
      store_(options.storeFile.empty() ? SettingsStore::defaultPath() : options.storeFile, options.vault),
      screenWidth_(options.screenWidth), screenHeight_(options.screenHeight), notifier_(notifier),
      terminalHooks_(terminalHooks),
      parts_(std::make_unique<EngineParts>(settings_, clock_, dataFolder_, terminalHooks_, pipelineHooks)),
      withConnections_(options.connections) {
    createConnections();
    if (options.devices)
        devices_ = std::make_unique<StationDevices>(settings_, texts_, notifier_, store_, parts_->queue(),
                                                    parts_->soundFlags(), dataFolder_,
                                                    std::make_unique<QtAudioOutput>());
    // The drain runs only while bytes wait, so that an idle run does not wake a thousand times a second. A
    // backlog is fed in slices of half a frame, so that the window answers while it is worked off.
    parts_->receivePath().setDrainTimeLimit(kDrainSlice);
    drainTimer_.setInterval(1);
    QObject::connect(&drainTimer_, &QTimer::timeout, [this] {
        drainOnce();
        if (!hasPendingInput())
            drainTimer_.stop();
    });
    // Archived records wait in memory for a moment so that a busy feed writes them together; on a quiet one
    // this timer writes them within a second of their arrival.
    archiveTimer_.setSingleShot(true);
    archiveTimer_.setInterval(ArchiveAppender::kLongestWait);
    QObject::connect(&archiveTimer_, &QTimer::timeout, [this] { parts_->archives().flush(); });
    parts_->archives().setOnWaiting([this] {
        if (!archiveTimer_.isActive())
            archiveTimer_.start();
    });
}

std::optional<std::string> Engine::startUp() {
    LoadEnvironment env;
    env.dataFolder = dataFolder_;
    env.screenWidth = screenWidth_;
    env.screenHeight = screenHeight_;
    env.systemLanguageId = systemPrimaryLanguageId();
    LoadSettings(store_, settings_, env);
    if (!store_.error().empty())
        notifier_.show(BoxKind::Warning, store_.error());

    // A language file that cannot be read stops the start-up with its own text, shown by the loader.
    const LanguageLoadResult language = LoadLanguageFile(dataFolder_, settings_.Language, texts_, notifier_);
    if (!language.ok)
        return language.fatalText;

    DataFileCheckContext check{dataFolder_, *parts_, countryPrefixes_, settings_, store_, texts_, notifier_};
    if (auto fatal = checkDataFiles(check))
        return fatal;

    LoadDxccLinks(store_, settings_);
    LoadSeekCalls(store_, settings_);
    LoadNoAlarmCalls(store_, settings_);
    LoadChatGroups(store_, settings_);
    codec::computeDerivedColors(settings_);
    parts_->applyLineLength(settings_.MaxLineLength);
    if (withConnections_)
        connections_->prepareConnection1();
    started_ = true;
    if (withConnections_)
        connections_->startConnections();
    if (devices_)
        devices_->startUp();
    return std::nullopt;
}

Engine::~Engine() = default;

void Engine::createConnections() {
    ConnectionsSetup setup{settings_,
                           texts_,
                           store_,
                           notifier_,
                           {&parts_->view(ViewId::T1), &parts_->view(ViewId::T2), &parts_->view(ViewId::T3),
                            &parts_->view(ViewId::T4)},
                           parts_->receiveState(),
                           parts_->receivePath(),
                           terminalHooks_,
                           dataFolder_,
                           [this](int n, std::string_view bytes) { receive(n, bytes); }};
    connections_ = std::make_unique<Connections>(setup);
    terminalHooks_.setCaptures(&connections_->captures());
    // The connection labels come from the node directory: the first node whose host is exactly this one.
    connections_->setNodeLookup([this](const std::string& host) -> std::optional<std::string> {
        for (const TTelnetRec& node : parts_->nodeDirectory().records()) {
            if (!node.isEmpty() && node.host() == host)
                return node.name();
        }
        return std::nullopt;
    });
}

void Engine::checkDxccPrefixesOnce() {
    if (prefixesChecked_ || !started_)
        return;
    prefixesChecked_ = true;
    CheckDxccPrefixes(parts_->dxcc(), countryPrefixes_, dataFolder_, texts_, notifier_);
}

void Engine::shutdown() {
    if (started_ && withConnections_)
        connections_->sendExitLines();
    waitWhileSoundBusy();
    drainTimer_.stop();
    archiveTimer_.stop();
    parts_->archives().flush();
    if (started_ && withConnections_)
        connections_->close();
    if (devices_)
        devices_->shutdown([this](int ms) { connections_->waiter().DelayWithEvents(ms); });
    if (started_)
        SaveWindowState(store_, settings_, screenWidth_, screenHeight_);
    started_ = false;
}

void Engine::waitWhileSoundBusy() {
    if (devices_)
        devices_->waitWhileSoundBusy([this](int ms) { connections_->waiter().DelayWithEvents(ms); });
}

void Engine::receive(int connection, std::string_view bytes) {
    parts_->receivePath().appendReceived(connection, bytes);
    if (!drainTimer_.isActive())
        drainTimer_.start();
}

void Engine::drainOnce() {
    parts_->receivePath().drain();
}

bool Engine::hasPendingInput() {
    return parts_->receivePath().hasPendingInput();
}

} // namespace veluna
