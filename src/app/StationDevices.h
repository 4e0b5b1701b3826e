#pragma once

// What a run at the station drives besides its connections: the sound device with the announcement
// thread, and the two radios tuned from the spot windows. The window's run has them; replays and tests
// go without.

#include "AnnouncementThread.h"
#include "AudioOutput.h"
#include "CatRadios.h"
#include "SerialDeviceMap.h"

#include <filesystem>
#include <memory>

namespace veluna {

class AnnouncementQueue;
class LanguageText;
class SettingsStore;
class UserNotifier;
struct SoundFlags;
struct TSettings;

class StationDevices {
public:
    StationDevices(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
                   SettingsStore& store, AnnouncementQueue& queue, SoundFlags& flags,
                   const std::filesystem::path& dataFolder, std::unique_ptr<AudioOutput> output);
    ~StationDevices();
    StationDevices(const StationDevices&) = delete;
    StationDevices& operator=(const StationDevices&) = delete;

    // The end of start-up: the radio ports opened (a port that fails is reported and the run goes on), the
    // sound settings taken, the recorded words loaded when a spelling uses them, the thread started.
    void startUp();
    // After the sound settings changed (the Sound button, the options).
    void applySoundSettings();
    // Returns once no tone or recording plays; delay keeps the caller's events running meanwhile.
    void waitWhileSoundBusy(const AnnouncementThread::Delay& delay) const;
    // The end of the run: the thread stopped once its sound has been heard, the recorded words released,
    // the radio ports closed.
    void shutdown(const AnnouncementThread::Delay& delay);

    CatRadios& radios() { return radios_; }
    AnnouncementThread& sound() { return sound_; }

private:
    const TSettings& settings_;
    SerialDeviceMap devices_;
    CatRadios radios_;
    std::unique_ptr<AudioOutput> output_;
    AnnouncementThread sound_;
    bool started_ = false;
};

} // namespace veluna
