#pragma once

// The settings hold colours as 0x00BBGGRR; the widgets take QColor.

#include <QColor>
#include <cstdint>

namespace veluna {

inline QColor qColorOfSetting(std::int32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline std::int32_t settingOfQColor(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace veluna
