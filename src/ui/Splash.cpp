/*
 * Shows a frameless, always-on-top splash with a title and a version label, centred on the primary
 * screen. A single-shot timer waits kShowMs, then starts a second timer that calls narrowStep
 * every 4 ms. narrowStep shrinks the window, and when it is done it hides the splash, calls
 * closed_ once and deletes the splash.
 */
#include "Splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace veluna {

Splash::Splash(std::function<void()> closed, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      closed_(std::move(closed)) {
    setObjectName(QStringLiteral("Splash"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE0)); // 0xE0FFFF in 0x00BBGGRR
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("VELUNA"), this);
    QFont big = title->font();
    big.setPointSize(28);
    big.setBold(true);
    title->setFont(big);
    title->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(QStringLiteral("Version 8.3e"), this);
    version->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(version);
    resize(320, 160);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    timer_.setSingleShot(true);
    timer_.setInterval(kShowMs);
    // The narrowing timer starts only after the single-shot wait, so the full-size splash stays up
    // for kShowMs first.
    connect(&timer_, &QTimer::timeout, this, [this] { narrow_.start(); });
    narrow_.setInterval(4);
    connect(&narrow_, &QTimer::timeout, this, &Splash::narrowStep);
    timer_.start();
}

void Splash::narrowStep() {
    // Ticks 1 to 14 each ask for 20 px less width, so the requested width goes from 320 down to
    // 40, and std::max keeps it at least 1. The 15th tick ends the animation.
    if (++steps_ <= 14) {
        resize(std::max(1, width() - 20), height());
        return;
    }
    narrow_.stop();
    hide();
    if (closed_)
        closed_();
    // deleteLater frees the widget only after control returns to the event loop, so closed_
    // finishes before the splash is destroyed.
    deleteLater();
}

} // namespace veluna
