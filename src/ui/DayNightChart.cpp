/*
 * Maps UTC hours to x positions in a plot area worked out afresh from the font and the widget
 * size. It paints an hour grid, the Local and DX rows of day and night bars, and a red triangle at
 * now_. setRows and setNow only store their values and schedule a repaint. Every geometry helper
 * calls plot(), so positions follow resizes and font changes.
 */
#include "DayNightChart.h"

#include <QPainter>
#include <QPainterPath>

namespace veluna {

DayNightChart::DayNightChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dayNightChart"));
    setMinimumSize(360, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DayNightChart::setRows(std::vector<DayNightBar> dx, std::vector<DayNightBar> local) {
    dx_ = std::move(dx);
    local_ = std::move(local);
    update();
}

void DayNightChart::setNow(double hoursUtc) {
    now_ = hoursUtc;
    update();
}

QSize DayNightChart::sizeHint() const {
    const int line = fontMetrics().height();
    // Asks for 20 pixels per hour, plus the caption column and margins, and eight text lines of
    // height.
    return {24 * 20 + fontMetrics().horizontalAdvance(QStringLiteral("Local")) + 2 * line, 8 * line};
}

DayNightChart::Plot DayNightChart::plot() const {
    const QFontMetrics m = fontMetrics();
    const int line = m.height();
    const int left = m.horizontalAdvance(QStringLiteral("Local")) + line;
    // The right margin leaves room for half of the "24" label, which is centred on the last grid
    // line, plus half a line.
    const int right = m.horizontalAdvance(QStringLiteral("24")) / 2 + line / 2;
    // From the top: the Local row, the DX row, the marker, the hour labels.
    const QRect area(left, line / 2, std::max(width() - left - right, 24),
                     std::max(height() - 2 * line, 3 * line));
    // The area is at least 24 pixels wide and three lines high, and a row is a quarter of its
    // height but at least 4 pixels, so a small widget still gets a drawable plot.
    return {area, std::max(area.height() / 4, 4)};
}

int DayNightChart::xOfHour(double hour) const {
    const QRect a = plot().area;
    // Rounds to the nearest pixel: with the area at left 50 and 480 wide, hour 6 gives 50 + 120 =
    // 170, and hour 24 gives the right edge at 530.
    return a.left() + static_cast<int>(hour / 24.0 * a.width() + 0.5);
}

int DayNightChart::yOfLocalRow() const {
    const Plot p = plot();
    // The Local row's centre sits a sixth of the way down and the DX row's at the middle, which
    // leaves the lower part for the marker.
    return p.area.top() + p.area.height() / 6;
}

int DayNightChart::yOfDxRow() const {
    const Plot p = plot();
    return p.area.top() + p.area.height() / 2;
}

void DayNightChart::drawRow(QPainter& p, const std::vector<DayNightBar>& bars, int y, int height) const {
    for (const DayNightBar& b : bars) {
        const int x0 = xOfHour(b.from);
        const int x1 = xOfHour(b.to);
        // Bars that round to zero width, or whose end comes before their start, are skipped.
        if (x1 > x0)
            p.fillRect(QRect(x0, y - height / 2, x1 - x0, height), b.day ? kDay : kNight);
    }
    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    // The outline always spans hours 0 to 24, so any hours without a bar show as empty frame.
    p.drawRect(QRect(xOfHour(0), y - height / 2, xOfHour(24) - xOfHour(0), height));
}

void DayNightChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const Plot pl = plot();
    const QRect a = pl.area;
    const QFontMetrics m = fontMetrics();
    const QColor text = palette().color(QPalette::WindowText);

    // The hour grid and its labels every two hours.
    const int labelTop = a.bottom() + m.height() / 4;
    for (int h = 0; h <= 24; h += 2) {
        const int x = xOfHour(h);
        p.setPen(palette().color(QPalette::Midlight));
        p.drawLine(x, a.top(), x, a.bottom());
        p.setPen(text);
        const QString label = QString::number(h);
        // The box is twice the label's width and starts one width left of x, so the centred text
        // sits on the grid line.
        p.drawText(
            QRect(x - m.horizontalAdvance(label), labelTop, 2 * m.horizontalAdvance(label), m.height()),
            Qt::AlignHCenter | Qt::AlignTop, label);
    }

    const int rowHeight = pl.rowHeight;
    // The captions are right-aligned in the strip left of the plot, half a line away from it.
    const QRect captions(0, 0, a.left() - m.height() / 2, height());
    p.setPen(text);
    p.drawText(QRect(captions.left(), yOfLocalRow() - m.height() / 2, captions.width(), m.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Local"));
    p.drawText(QRect(captions.left(), yOfDxRow() - m.height() / 2, captions.width(), m.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("DX"));
    drawRow(p, local_, yOfLocalRow(), rowHeight);
    drawRow(p, dx_, yOfDxRow(), rowHeight);

    // The marker at the current UTC time, below the rows.
    const int x = xOfHour(now_);
    // The triangle's tip is 2 pixels below the lower edge of the DX row and points up at the
    // current time.
    const int top = yOfDxRow() + rowHeight / 2 + 2;
    const int size = std::max(m.height() / 2, 5);
    QPainterPath marker;
    marker.moveTo(x, top);
    marker.lineTo(x - size / 2, top + size);
    marker.lineTo(x + size / 2, top + size);
    marker.closeSubpath();
    // Antialiasing is turned on only for the triangle; the bars and the grid stay on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(marker, QColor(200, 0, 0));
}

} // namespace veluna
