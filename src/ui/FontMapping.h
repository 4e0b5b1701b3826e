#pragma once

// The font names the settings hold were chosen on another desktop; this picks the font this system has
// that serves the same purpose.

#include "TSettings.h"

#include <QFont>
#include <QString>

namespace veluna {

// The family that stands for a stored font name; Japanese texts always need a font with those glyphs.
QString mappedFontFamily(const QString& storedName, bool japanese);
// The font of a stored font setting (name, size in points, bold, italic).
QFont mappedFont(const TFontSetting& setting, bool japanese);

} // namespace veluna
