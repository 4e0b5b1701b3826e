/*
 * Drives the status-bar date and time labels from the engine clock. A 1 s timer calls tick, and
 * tick updates the labels only when the UTC second has changed, showing local or UTC time
 * according to the settings. On each new second it also stores whether the quiet period is active.
 */
#include "StatusBarClock.h"

#include "Engine.h"
#include "QuietPeriod.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <cmath>

namespace veluna {

namespace {

// Days since 1899-12-30 as a date-time whose wall-clock reading is that value.
QDateTime wallClock(double days) {
    // For example, days = kUnixEpochDays + 0.25 gives 21600000 ms, which reads as 06:00.
    const auto ms = static_cast<qint64>(std::llround((days - kUnixEpochDays) * 86400000.0));
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

} // namespace

StatusBarClock::StatusBarClock(Engine& engine, QLabel& dateLabel, QLabel& timeLabel, QObject* parent)
    : QObject(parent), engine_(engine), dateLabel_(dateLabel), timeLabel_(timeLabel) {
    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &StatusBarClock::tick);
}

void StatusBarClock::start() {
    timer_.start();
    // The immediate tick fills the labels without waiting for the first timeout.
    tick();
}

void StatusBarClock::stop() {
    timer_.stop();
}

void StatusBarClock::tick() {
    const Clock& clock = engine_.clock();
    const double utc = clock.NowUTC();
    const QDateTime utcTime = wallClock(utc);
    const int second = utcTime.time().second();
    // A timeout that lands in the same UTC second changes nothing, so the labels and the quiet
    // flag update at most once per second.
    if (second == lastSecond_)
        return;
    lastSecond_ = second;
    const TSettings& s = engine_.settings();
    // Local time is wrapped as UTC as well, so its reading is shown without any time-zone
    // conversion.
    const QDateTime now = s.DisplayLocalTime ? wallClock(clock.NowLocal()) : utcTime;
    const QLocale locale = QLocale::system();
    const QString day = locale.dayName(now.date().dayOfWeek(), QLocale::ShortFormat);
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    dateLabel_.setText(s.Language == "JPN" ? date + " " + day : day + " " + date);
    timeLabel_.setText(
        locale.toString(now.time(), locale.timeFormat(QLocale::LongFormat).remove('t').trimmed()));
    engine_.parts().quietActive().store(QuietActiveAt(utc, s));
}

} // namespace veluna
