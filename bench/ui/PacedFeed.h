#pragma once

// What the window benchmarks share to find out whether the window keeps up with a feed: an application
// that times every event its loop dispatches at one nesting level, and a feed that hands a stream file to
// a connection of the engine as a node sends it, measuring the longest time between two turns of the event
// loop (what the operator would feel as a freeze).

#include "Engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <string>

namespace veluna::bench {

// Times the events dispatched at nesting level `level` (0: the main loop; 1: the loop of a modal window
// opened from an event) while timing is on, and keeps the longest with what received it.
class TimedApplication : public QApplication {
public:
    TimedApplication(int& argc, char** argv, int level = 0) : QApplication(argc, argv), level_(level) {}

    bool notify(QObject* receiver, QEvent* event) override {
        const int level = depth_++;
        if (!timing || level != level_) {
            const bool r = QApplication::notify(receiver, event);
            --depth_;
            return r;
        }
        const int type = event->type();
        const QString name =
            QString::fromLatin1(receiver->metaObject()->className()) + "/" + receiver->objectName();
        QElapsedTimer t;
        t.start();
        const std::clock_t cpu = std::clock();
        const bool r = QApplication::notify(receiver, event);
        const qint64 ns = t.nsecsElapsed();
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        --depth_;
        if (ns > longest) {
            longest = ns;
            longestWhat = name + " event " + QString::number(type) + ", " + QString::number(cpuMs) +
                          " ms of processor time";
        }
        return r;
    }

    bool timing = true;
    qint64 longest = 0;
    QString longestWhat;

private:
    int level_;
    int depth_ = 0;
};

// The stream arrives on connection `connection` at `linesPerSecond` (0: as fast as the engine takes it),
// at most one read of 4 KiB per turn of the event loop, as a socket delivers it. With repeat, the stream
// starts again when it runs out; otherwise finished() holds once it has all been fed and taken in.
class PacedFeed {
public:
    PacedFeed(Engine& engine, int connection, std::string stream, double linesPerSecond, bool repeat)
        : engine_(engine), connection_(connection), stream_(std::move(stream)), repeat_(repeat) {
        const auto lines = std::max<long>(std::count(stream_.begin(), stream_.end(), '\n'), 1);
        bytesPerSecond_ = linesPerSecond * static_cast<double>(stream_.size()) / static_cast<double>(lines);
        timer_.setObjectName(QStringLiteral("feed"));
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
    }

    void start() {
        clock_.start();
        timer_.start();
    }
    void stop() { timer_.stop(); }
    bool finished() { return !repeat_ && fed_ >= stream_.size() && !engine_.hasPendingInput(); }
    qint64 elapsedNs() const { return clock_.nsecsElapsed(); }

    // From now on, the holds and the lines fed are counted afresh.
    void measureFromNow() {
        measureStart_ = clock_.nsecsElapsed();
        lastTurn_ = measureStart_;
        longestHold = 0;
        longestHoldAt = 0;
        holdsOver50ms = 0;
        linesFed = 0;
        measuring = true;
    }

    bool measuring = true;
    qint64 longestHold = 0;
    qint64 longestHoldAt = 0; // ns after measureFromNow() when it began
    int holdsOver50ms = 0;
    long linesFed = 0;

private:
    void turn() {
        const qint64 now = clock_.nsecsElapsed();
        if (measuring && lastTurn_ >= 0) {
            if (now - lastTurn_ > longestHold) {
                longestHold = now - lastTurn_;
                longestHoldAt = lastTurn_ - measureStart_;
            }
            holdsOver50ms += now - lastTurn_ > 50'000'000;
        }
        lastTurn_ = now;
        const std::size_t end = repeat_ ? SIZE_MAX : stream_.size();
        std::size_t due = bytesPerSecond_ > 0 ? static_cast<std::size_t>(now / 1e9 * bytesPerSecond_) : end;
        due = std::min(due, end);
        if (fed_ >= due || stream_.empty())
            return;
        const std::size_t at = fed_ % stream_.size();
        const std::size_t n = std::min({std::size_t{4096}, stream_.size() - at, due - fed_});
        const std::string_view part = std::string_view(stream_).substr(at, n);
        engine_.receive(connection_, part);
        if (measuring)
            linesFed += std::count(part.begin(), part.end(), '\n');
        fed_ += n;
    }

    Engine& engine_;
    int connection_;
    std::string stream_;
    bool repeat_;
    double bytesPerSecond_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
    std::size_t fed_ = 0;
    qint64 measureStart_ = 0;
    qint64 lastTurn_ = -1;
};

} // namespace veluna::bench
