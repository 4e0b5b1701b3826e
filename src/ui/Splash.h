#pragma once

// The splash window: light yellow, without a frame, centred, on top. Two seconds after it appears it
// narrows away and reports that it has closed (the main window then runs the DXCC prefix check).

#include <QTimer>
#include <QWidget>
#include <functional>

namespace veluna {

class Splash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMs = 2000;

    explicit Splash(std::function<void()> closed, QWidget* parent = nullptr);

private:
    void narrowStep();

    std::function<void()> closed_;
    QTimer timer_;
    QTimer narrow_;
    int steps_ = 0;
};

} // namespace veluna
