#include "Engine.h"

#include "DataFileCheck.h"
#include "DxccPrefixCheck.h"
#include "LanguageCode.h"
#include "LanguageFile.h"
#include "SettingsCodec.h"
#include "SettingsLoader.h"
#include "SettingsWriters.h"
#include "UserNotifier.h"

namespace veluna {

Engine::Engine(const EngineOptions& options, UserNotifier& notifier, TerminalHooks& terminalHooks,
               PipelineHooks& pipelineHooks)
    : dataFolder_(options.dataFolder), clock_(options.clock),
      store_(options.storeFile.empty() ? SettingsStore::defaultPath() : options.storeFile, options.vault),
      screenWidth_(options.screenWidth), screenHeight_(options.screenHeight), notifier_(notifier),
      parts_(std::make_unique<EngineParts>(settings_, clock_, dataFolder_, terminalHooks, pipelineHooks)) {
    // The drain runs only while bytes wait, so that an idle run does not wake a thousand times a second.
    drainTimer_.setInterval(1);
    QObject::connect(&drainTimer_, &QTimer::timeout, [this] {
        drainOnce();
        if (!hasPendingInput())
            drainTimer_.stop();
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

    const auto language = LoadLanguageFile(dataFolder_, settings_.Language, texts_, notifier_);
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
    started_ = true;
    return std::nullopt;
}

void Engine::checkDxccPrefixesOnce() {
    if (prefixesChecked_ || !started_)
        return;
    prefixesChecked_ = true;
    CheckDxccPrefixes(parts_->dxcc(), countryPrefixes_, dataFolder_, texts_, notifier_);
}

void Engine::shutdown() {
    drainTimer_.stop();
    if (started_)
        SaveWindowState(store_, settings_, screenWidth_, screenHeight_);
    started_ = false;
}

void Engine::receive(int connection, std::string_view bytes) {
    parts_->receivePath().appendReceived(connection, bytes);
    if (!drainTimer_.isActive())
        drainTimer_.start();
}

void Engine::drainOnce() {
    parts_->receivePath().TimerRXTimer();
}

bool Engine::hasPendingInput() {
    return parts_->receivePath().hasPendingInput();
}

} // namespace veluna
