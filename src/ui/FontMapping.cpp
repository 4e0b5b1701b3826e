/*
 * Maps a font name kept in the settings to a family this system has. Each known name falls into
 * one of four kinds, and familyOf turns a kind into a preferred family when it is installed, or
 * else into a system font. Japanese text skips the name lookup entirely. mappedFont builds the
 * QFont around the mapped family from the stored size, bold and italic.
 */
#include "FontMapping.h"

#include <QFontDatabase>
#include <QStringList>

namespace veluna {

namespace {

// The four kinds a stored name can fall into; familyOf resolves each to an installed family.
enum class Stand { SystemFixed, Mono, Sans, Japanese };

struct FontEntry {
    const char* stored;
    Stand stand;
};

// Stored names, compared without regard to case.
constexpr FontEntry kFonts[] = {
    {"Fixedsys", Stand::SystemFixed}, {"Terminal", Stand::SystemFixed}, {"System", Stand::SystemFixed},
    {"Courier New", Stand::Mono},     {"Courier", Stand::Mono},         {"Lucida Console", Stand::Mono},
    {"Consolas", Stand::Mono},        {"MS Sans Serif", Stand::Sans},   {"Microsoft Sans Serif", Stand::Sans},
    {"Arial", Stand::Sans},           {"Tahoma", Stand::Sans},          {"MS Gothic", Stand::Japanese},
    {"MS PGothic", Stand::Japanese},  {"MS Mincho", Stand::Japanese},   {"MS UI Gothic", Stand::Japanese},
};

// The preferred family when the font database has it, otherwise the fallback unchanged.
QString installedOr(const QString& family, const QString& fallback) {
    return QFontDatabase::hasFamily(family) ? family : fallback;
}

// SystemFixed is always the system fixed-pitch font, and Mono and Japanese fall back to it. Sans
// falls back to the system general font instead.
QString familyOf(Stand stand) {
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    switch (stand) {
    case Stand::SystemFixed:
        return fixed;
    case Stand::Mono:
        return installedOr(QStringLiteral("DejaVu Sans Mono"), fixed);
    case Stand::Sans:
        return installedOr(QStringLiteral("DejaVu Sans"),
                           QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    case Stand::Japanese:
        return installedOr(QStringLiteral("IPAGothic"), fixed);
    }
    // Reached only when stand holds a value outside the four enumerators.
    return fixed;
}

} // namespace

// The order is the Japanese flag, then the table (so "courier new" still finds Mono), then an
// installed family of that name, then the system fixed font. An empty name can match none of these
// and ends at the fixed font.
QString mappedFontFamily(const QString& storedName, bool japanese) {
    if (japanese)
        return familyOf(Stand::Japanese);
    for (const auto& entry : kFonts) {
        if (storedName.compare(QLatin1String(entry.stored), Qt::CaseInsensitive) == 0)
            return familyOf(entry.stand);
    }
    // A name of this system's own (chosen here in the options) stays as it is.
    if (!storedName.isEmpty() && QFontDatabase::hasFamily(storedName))
        return storedName;
    return familyOf(Stand::SystemFixed);
}

QFont mappedFont(const TFontSetting& setting, bool japanese) {
    // The stored name is read as Latin-1.
    QFont font(mappedFontFamily(QString::fromLatin1(setting.Name.c_str()), japanese));
    // A size of zero or less in the setting gives 9 points.
    font.setPointSize(setting.Size > 0 ? setting.Size : 9);
    font.setBold(setting.Bold);
    font.setItalic(setting.Italic);
    // The TypeWriter hint asks Qt for a fixed-pitch substitute when the family cannot be matched.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace veluna
