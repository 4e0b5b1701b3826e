/*
 * Start opens a QAudioSink on the default device over a QBuffer of the samples and starts a 5 ms
 * timer. Check then watches the sink's state, its processed time and a wall clock until the sound
 * counts as heard or as stuck. Finish stops the timer, tears down the sink and buffer, and calls
 * done. A worker destroyed with a sound pending reports it as not played.
 */
#include "AudioSinkWorker.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>

namespace veluna {

namespace {
constexpr int kCheckMs = 5;
// A device that stops taking samples must not hold the announcements up for ever.
constexpr qint64 kStuckUs = 3'000'000;
} // namespace

AudioSinkWorker::AudioSinkWorker() {
    timer_.setInterval(kCheckMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { check(); });
}

AudioSinkWorker::~AudioSinkWorker() {
    if (done_)
        finish(false, "the sound output was closed");
}

void AudioSinkWorker::start(QByteArray pcm, int sampleRate, Done done) {
    done_ = std::move(done);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        finish(false, "no sound device");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    // At two bytes per sample, 32000 bytes at 16000 Hz are 16000 samples, giving 1,000,000 µs.
    durationUs_ = static_cast<qint64>(pcm.size() / 2) * 1'000'000 / sampleRate;
    buffer_ = std::make_unique<QBuffer>();
    buffer_->setData(std::move(pcm));
    buffer_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(buffer_.get());
    // A sink that has already stopped with an error means the device could not be opened.
    if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        finish(false, "the sound device cannot be opened");
        return;
    }
    clock_.start();
    timer_.start();
}

void AudioSinkWorker::check() {
    if (!sink_)
        return;
    const QAudio::State state = sink_->state();
    const qint64 elapsedUs = clock_.nsecsElapsed() / 1000;
    if (state == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        finish(false, "the sound device failed");
        return;
    }
    // Everything handed to the device, heard by the server's account and by the clock's.
    const bool handedOver = buffer_->atEnd() && state != QAudio::ActiveState;
    // All three conditions must hold: the buffer drained with the sink no longer active, the
    // device's processed time, and the wall clock each at least the duration. This keeps done from
    // firing before the tail has been heard.
    if (handedOver && sink_->processedUSecs() >= durationUs_ && elapsedUs >= durationUs_) {
        finish(true);
        return;
    }
    // For example, a 1 s sound is given up after more than 4 s of wall time.
    if (elapsedUs > durationUs_ + kStuckUs)
        finish(false, "the sound device does not play");
}

void AudioSinkWorker::finish(bool played, const std::string& problem) {
    timer_.stop();
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.reset();
    // done_ is cleared before the call, so a later finish or the destructor cannot call it a
    // second time.
    if (auto done = std::exchange(done_, nullptr))
        done(played, problem);
}

} // namespace veluna
