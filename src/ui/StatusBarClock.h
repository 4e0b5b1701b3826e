#pragma once

// The date and the time in the first two panels of the main window's status bar, in UTC or local time as
// the settings say, in the system's formats. Each new second also tells the sound whether the quiet period
// is on.

#include <QObject>
#include <QTimer>

class QLabel;

namespace veluna {

class Engine;

class StatusBarClock : public QObject {
    Q_OBJECT
public:
    StatusBarClock(Engine& engine, QLabel& dateLabel, QLabel& timeLabel, QObject* parent = nullptr);

    // Shows the time now and every second from here on; stop() ends it.
    void start();
    void stop();
    // Shows the time when a new second has begun since the last call.
    void tick();

private:
    Engine& engine_;
    QLabel& dateLabel_;
    QLabel& timeLabel_;
    QTimer timer_;
    int lastSecond_ = -1;
};

} // namespace veluna
