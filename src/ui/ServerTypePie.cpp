/*
 * Draws the slices of the last setCounts() as a pie, centred with a 2-pixel margin, each slice
 * coloured from its 0x00BBGGRR value; with a zero total it draws an empty white circle.
 */
#include "ServerTypePie.h"

#include <QPainter>
#include <algorithm>

namespace veluna {

ServerTypePie::ServerTypePie(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("serverTypePie"));
    setToolTip(QString::fromLatin1(kHint));
    setMinimumSize(72, 72);
}

void ServerTypePie::setCounts(const ServerTypeCounts& counts) {
    slices_ = counts.pieSlices();
    update();
}

void ServerTypePie::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(width(), height()) - 4;
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    int total = 0;
    for (const ServerTypeSlice& s : slices_)
        total += s.count;
    p.setPen(QPen(Qt::darkGray, 1));
    if (total == 0) {
        p.setBrush(Qt::white);
        p.drawEllipse(circle);
        return;
    }
    // Angles in sixteenths of a degree, from twelve o'clock clockwise; the last slice closes the circle.
    int start = 90 * 16;
    int done = 0;
    for (const ServerTypeSlice& s : slices_) {
        if (s.count == 0)
            continue;
        done += s.count;
        // Each end comes from the running total, so rounding cannot leave a gap: for counts 1 and
        // 3 the ends are 1440 − 1440 = 0 and 1440 − 5760 = −4320, and Qt draws negative spans
        // clockwise.
        const int end = 90 * 16 - static_cast<int>(static_cast<long long>(done) * 360 * 16 / total);
        const std::int32_t c = s.colour;
        p.setBrush(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        p.drawPie(circle, start, end - start);
        start = end;
    }
}

} // namespace veluna
