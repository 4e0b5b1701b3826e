/*
 * Owns a QThread with a context QObject moved onto it, and creates and destroys the
 * AudioSinkWorker there through blocking queued calls. Play converts the rate if needed, posts the
 * bytes to the worker and blocks on a promise until the done callback fulfils it. It holds
 * playMutex_ throughout, so one sound plays at a time. reported_ limits failure reports to one per
 * run of failures.
 */
#include "QtAudioOutput.h"

#include "AudioSinkWorker.h"
#include "SoundComposer.h"

#include <QMetaObject>

#include <cstdio>
#include <future>

namespace veluna {

QtAudioOutput::QtAudioOutput(Report report, int sampleRate)
    : report_(std::move(report)), rate_(sampleRate > 0 ? sampleRate : kDefaultRate), context_(new QObject) {
    if (!report_)
        report_ = [](const std::string& message) { std::fprintf(stderr, "veluna: %s\n", message.c_str()); };
    thread_.setObjectName("veluna-audio");
    context_->moveToThread(&thread_);
    thread_.start();
    QMetaObject::invokeMethod(
        context_, [this] { worker_ = std::make_unique<AudioSinkWorker>(); }, Qt::BlockingQueuedConnection);
}

// The worker is destroyed on its own thread before that thread stops; a sound still pending is
// finished as not played by the worker's destructor.
QtAudioOutput::~QtAudioOutput() {
    QMetaObject::invokeMethod(
        context_, [this] { worker_.reset(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete context_;
}

void QtAudioOutput::Play(const PcmSound& sound) {
    if (sound.samples.empty())
        return;
    std::lock_guard lock(playMutex_);
    PcmSound converted;
    const PcmSound* pcm = &sound;
    // A sound made at another rate is converted by passing it through a SoundComposer at rate_.
    if (sound.sampleRate != rate_) {
        SoundComposer c(rate_);
        c.addSound(sound);
        converted = c.take();
        pcm = &converted;
    }
    // Samples are little-endian 16-bit, as the machine holds them.
    QByteArray bytes(reinterpret_cast<const char*>(pcm->samples.data()),
                     static_cast<qsizetype>(pcm->samples.size() * sizeof(std::int16_t)));

    std::promise<std::pair<bool, std::string>> outcome;
    auto result = outcome.get_future();
    // The callback holds outcome by reference. This is sound because Play stays blocked in
    // result.get() until the value is set.
    QMetaObject::invokeMethod(
        context_,
        [this, &outcome, bytes = std::move(bytes)]() mutable {
            worker_->start(std::move(bytes), rate_, [&outcome](bool played, const std::string& problem) {
                outcome.set_value({played, problem});
            });
        },
        Qt::QueuedConnection);
    const auto [played, problem] = result.get();
    if (played) {
        ++played_;
        reported_ = false;
        return;
    }
    ++dropped_;
    // For example, three failed sounds in a row give one report and dropped_ of 3. A played sound
    // clears reported_, so the next failure is reported again.
    if (!reported_) {
        reported_ = true;
        report_(problem + ": announcements are not heard until a sound device plays again");
    }
}

} // namespace veluna
