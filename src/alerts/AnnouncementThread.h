#pragma once

// The announcement thread: every 200 ms it takes the oldest alarm out of the queue and plays it completely
// before it looks again. Announcements are made as one sound (tones, pauses and recorded words back to back,
// see Announcer) and handed to the audio output, which plays it and returns when it has been heard; the
// shared busy count is raised meanwhile. Alarms taken out while the sound is switched off or the quiet
// period is on are lost.
//
// Who calls what:
//   user-interface thread: ApplySettings (after loading and after every change of the sound settings,
//   the Sound button included), LoadSoundSet, TestSpelling, WaitWhileSoundBusy, Start, Stop, Shutdown;
//   flags.QuietActive is set by the clock (QuietActiveAt).
//   Drain runs the announcements on the calling thread until the queue is empty, for a recording into a
//   WAV file (WavFileWriter) without the thread.

#include "AnnouncementQueue.h"
#include "AudioOutput.h"
#include "SoundFlags.h"
#include "SoundOptions.h"
#include "SoundSet.h"
#include "SpellingChoice.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace veluna {

class AnnouncementThread {
public:
    static constexpr int kPollMs = 200;
    // Waits that keep the caller's events running: the user-interface thread passes its own.
    using Delay = std::function<void(int ms)>;

    // dataFolder holds the "sounds" folder.
    AnnouncementThread(AnnouncementQueue& queue, SoundFlags& flags, AudioOutput& output,
                       std::filesystem::path dataFolder);
    ~AnnouncementThread();
    AnnouncementThread(const AnnouncementThread&) = delete;
    AnnouncementThread& operator=(const AnnouncementThread&) = delete;

    // Takes a copy of the sound settings; the next announcement uses it.
    void ApplySettings(const TSettings& settings);
    SoundOptions options() const;

    // Starts the polling thread (once; again after Stop).
    void Start();
    // Asks the thread to stop and waits until it has: an announcement being played is finished first.
    void Stop();
    bool running() const;

    // One round of the thread on the calling thread: takes the oldest alarm out, if any, and announces it.
    // True when one was taken.
    bool Poll();
    // Until the queue is empty and its last announcement has been played. Without the thread, the alarms
    // are played here, with the thread's 200 ms between two of them played as silence; with the thread
    // running, waits for it.
    void Drain(const Delay& delay = {});

    // Returns when no tone or recording is playing.
    void WaitWhileSoundBusy(const Delay& delay = {}) const;
    // The exit sequence: wait for the sound to end, stop the thread, release the sound set.
    void Shutdown(const Delay& delay = {});

    // (Re)loads the sound set for the current WavFolder. The set it replaces stays alive for as long as an
    // announcement is still playing from it.
    void LoadSoundSet();
    void ReleaseSoundSet();
    std::shared_ptr<const SoundSet> soundSet() const;

    // The options dialog's test, on the calling thread, with the dialog's choices; myCall is the operator's
    // callsign ("NOCALL" when not set). It leaves the thread's sound set and settings as they are.
    void TestSpelling(const SpellingChoice& choice, const std::string& myCall);

private:
    void run();
    void announce(const TAnnouncement& a);
    void play(const PcmSound& sound);
    void pause(int ms);

    AnnouncementQueue& queue_;
    SoundFlags& flags_;
    AudioOutput& output_;
    std::filesystem::path soundsFolder_;

    mutable std::mutex mutex_; // options_ and set_
    SoundOptions options_;
    std::shared_ptr<const SoundSet> set_;

    std::atomic<bool> announcing_{false};
    std::thread thread_;
    std::mutex stopMutex_;
    std::condition_variable stopWake_;
    bool stop_ = false;
};

} // namespace veluna
