/*
 * Owns the station's radios and its announcement sound, and fixes the order in which they come up
 * and go down. Construction wires the sound thread to the output it owns. startUp opens the ports,
 * then starts the thread, and shutdown undoes this in the reverse direction. started_ makes
 * shutdown do nothing unless startUp ran, and makes a second shutdown return at once.
 */
#include "StationDevices.h"

#include "TSettings.h"

namespace veluna {

// Members initialise in declaration order: output_ comes before sound_, which takes *output_, and
// devices_ comes before radios_, which takes it.
StationDevices::StationDevices(const TSettings& settings, const LanguageText& texts, UserNotifier& notifier,
                               SettingsStore& store, AnnouncementQueue& queue, SoundFlags& flags,
                               const std::filesystem::path& dataFolder, std::unique_ptr<AudioOutput> output)
    : settings_(settings), devices_(store), radios_(settings, texts, notifier, devices_),
      output_(std::move(output)), sound_(queue, flags, *output_, dataFolder) {}

StationDevices::~StationDevices() {
    // The thread plays through the output: it ends before the output goes.
    sound_.Stop();
}

void StationDevices::startUp() {
    radios_.setUpPorts();
    sound_.ApplySettings(settings_);
    // The recorded words are loaded only when one of the two spellings uses them.
    if (settings_.SpeechSpelling || settings_.CwWavSpelling)
        sound_.LoadSoundSet();
    sound_.Start();
    started_ = true;
}

void StationDevices::applySoundSettings() {
    sound_.ApplySettings(settings_);
}

void StationDevices::waitWhileSoundBusy(const AnnouncementThread::Delay& delay) const {
    sound_.WaitWhileSoundBusy(delay);
}

void StationDevices::shutdown(const AnnouncementThread::Delay& delay) {
    if (!started_)
        return;
    // Cleared before the work, so that a repeated call returns at once.
    started_ = false;
    sound_.Shutdown(delay);
    radios_.closePorts();
}

} // namespace veluna
