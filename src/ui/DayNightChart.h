#pragma once

// The day/night chart of the country window: a 24-hour UTC axis with two rows, "DX" and "Local", each a
// run of day (aqua) and night (navy) bars, and a marker at the current UTC time below them. Drawn with
// QPainter, so it stays crisp at any scale.

#include "CountryInformationText.h"

#include <QWidget>
#include <vector>

namespace veluna {

class DayNightChart : public QWidget {
    Q_OBJECT
public:
    static inline const QColor kDay{0, 255, 255};
    static inline const QColor kNight{0, 0, 128};

    explicit DayNightChart(QWidget* parent = nullptr);

    void setRows(std::vector<DayNightBar> dx, std::vector<DayNightBar> local);
    // The marker's place: hours UTC, 0 to below 24.
    void setNow(double hoursUtc);

    const std::vector<DayNightBar>& dxBars() const { return dx_; }
    const std::vector<DayNightBar>& localBars() const { return local_; }
    double now() const { return now_; }
    // Where the chart draws the hour h of a row's bars, in the widget's coordinates (for tests).
    int xOfHour(double hour) const;
    int yOfDxRow() const;
    int yOfLocalRow() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Plot {
        QRect area; // the bars' area: the 24 hours across
        int rowHeight;
    };
    Plot plot() const;
    void drawRow(QPainter& p, const std::vector<DayNightBar>& bars, int y, int height) const;

    std::vector<DayNightBar> dx_;
    std::vector<DayNightBar> local_;
    double now_ = 0;
};

} // namespace veluna
