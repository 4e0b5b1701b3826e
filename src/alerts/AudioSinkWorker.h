#pragma once

// Plays one stretch of 16-bit mono PCM through QAudioSink on the default output device. Lives on the audio
// thread of QtAudioOutput: every call, and the done callback, happen there.

#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

namespace veluna {

class AudioSinkWorker {
public:
    // played is false when nothing could be played; problem then says why.
    using Done = std::function<void(bool played, const std::string& problem)>;

    AudioSinkWorker();
    ~AudioSinkWorker();
    AudioSinkWorker(const AudioSinkWorker&) = delete;
    AudioSinkWorker& operator=(const AudioSinkWorker&) = delete;

    void start(QByteArray pcm, int sampleRate, Done done);

private:
    void check();
    void finish(bool played, const std::string& problem = {});

    QTimer timer_;
    QElapsedTimer clock_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
    qint64 durationUs_ = 0;
    Done done_;
};

} // namespace veluna
