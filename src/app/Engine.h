#pragma once

// The engine of a run: it owns the settings, the language texts, the settings store and every part of the
// run, runs the start-up sequence in its order, drains the receive buffers from the event loop and runs the
// shutdown. The window, the headless runner and the replay runner each drive one engine; tests create as
// many as they like.

#include "CaptureHooks.h"
#include "Clock.h"
#include "CountryPrefixList.h"
#include "EngineParts.h"
#include "LanguageText.h"
#include "SettingsStore.h"
#include "TSettings.h"

#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class Connections;
class SecretVault;
class StationDevices;
class UserNotifier;

struct EngineOptions {
    std::filesystem::path dataFolder = ".";
    std::filesystem::path storeFile; // empty: the default store
    Clock clock;
    SecretVault* vault = nullptr;
    int screenWidth = 1920;
    int screenHeight = 1080;
    // The run works with its cluster connections (the window, --headless); a replay runs without them.
    bool connections = false;
    // The run plays its announcements on the sound device and tunes the radios (the window).
    bool devices = false;
};

class Engine {
public:
    Engine(const EngineOptions& options, UserNotifier& notifier, TerminalHooks& terminalHooks,
           PipelineHooks& pipelineHooks);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The start-up sequence up to the point where the operator can work. Gives the fatal text when the run
    // cannot go on; it has been shown through the notifier and nothing was saved.
    std::optional<std::string> startUp();
    // Runs once, after start-up: the DXCC database against the country table (the window runs it when its
    // splash closes).
    void checkDxccPrefixesOnce();
    // The orderly end of a run: timers stopped, the window state saved.
    void shutdown();
    // Returns once no announcement sound plays (the close request waits for it); events keep running.
    void waitWhileSoundBusy();

    // Bytes received on a connection; the drain feeds them on the event loop.
    void receive(int connection, std::string_view bytes);
    // One drain, as the 1 ms timer runs it.
    void drainOnce();
    bool hasPendingInput();

    TSettings& settings() { return settings_; }
    const LanguageText& texts() const { return texts_; }
    // For a change of language, which reads the new file into the texts.
    LanguageText& texts() { return texts_; }
    // Where the engine's messages go (the window's boxes, the console, a test's record).
    UserNotifier& notifier() { return notifier_; }
    SettingsStore& store() { return store_; }
    EngineParts& parts() { return *parts_; }
    Connections& connections() { return *connections_; }
    // Whether the run works with its connections (the window, --headless); without them connection 1 is
    // never prepared and nothing may be applied to it.
    bool runsConnections() const { return withConnections_; }
    // The sound device and the radios; null in a run without them.
    StationDevices* devices() { return devices_.get(); }
    const Clock& clock() const { return clock_; }
    Clock& clock() { return clock_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

private:
    void createConnections();

    std::filesystem::path dataFolder_;
    Clock clock_;
    TSettings settings_;
    LanguageText texts_;
    SettingsStore store_;
    int screenWidth_, screenHeight_;
    UserNotifier& notifier_;
    CaptureHooks terminalHooks_; // the window's hooks, with the capture files behind CaptureWriteLine
    std::unique_ptr<EngineParts> parts_;
    std::unique_ptr<Connections> connections_;
    std::unique_ptr<StationDevices> devices_;
    bool withConnections_;
    CountryPrefixList countryPrefixes_;
    static constexpr std::chrono::milliseconds kDrainSlice{8};
    QTimer drainTimer_;
    QTimer archiveTimer_;
    bool prefixesChecked_ = false;
    bool started_ = false;
};

} // namespace veluna
