#pragma once

// The sound device: announcements played through QtMultimedia (QAudioSink on the default output) from a
// thread of its own, so that any thread may call Play and wait there until the sound has been heard.
// Needs a QCoreApplication (or QApplication) to exist while it is used.
//
// Without a sound device (none at all, or one that cannot be opened or stops playing) a sound is dropped
// at once; this is reported once through the report function, not for every announcement, and again only
// after the device has played in between.

#include "AudioOutput.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace veluna {

class AudioSinkWorker;

class QtAudioOutput : public AudioOutput {
public:
    using Report = std::function<void(const std::string& message)>;
    static constexpr int kDefaultRate = 16000;

    // report gets the one line about a missing device; by default it goes to standard error.
    explicit QtAudioOutput(Report report = {}, int sampleRate = kDefaultRate);
    ~QtAudioOutput() override;
    QtAudioOutput(const QtAudioOutput&) = delete;
    QtAudioOutput& operator=(const QtAudioOutput&) = delete;

    int sampleRate() const override { return rate_; }
    void Play(const PcmSound& sound) override;

    // Sounds played to their end, and sounds dropped, since the start.
    int playedCount() const { return played_; }
    int droppedCount() const { return dropped_; }

private:
    Report report_;
    int rate_;
    std::mutex playMutex_; // one sound at a time
    QThread thread_;
    QObject* context_;                        // lives on thread_
    std::unique_ptr<AudioSinkWorker> worker_; // used on thread_ only
    bool reported_ = false;
    std::atomic<int> played_{0};
    std::atomic<int> dropped_{0};
};

} // namespace veluna
