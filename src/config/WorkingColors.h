#pragma once

// The colours the options dialog edits while it is shown: a copy of the 31 colour rows (text and
// background) and of the transparency flags of the 14 highlighted line kinds, with the background each
// line kind had before its Transparent box was ticked. Nothing here touches the settings until the copy is
// taken back on OK.

#include "TSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace veluna {

class LanguageText;

class WorkingColors {
public:
    static constexpr int kRows = 31;
    using TransparentFlags = std::array<bool, kTransparentKinds>;

    WorkingColors() : WorkingColors(TColors{}, TSettings{}.BkTransparent) {}
    WorkingColors(const TColors& colors, const TransparentFlags& transparent);

    const TColors& colors() const { return colors_; }
    const TransparentFlags& transparent() const { return transparent_; }

    // The rows, 0-based: terminals 1-4, DX, Alarm and LoTW windows, the 14 line kinds, input lines, archive
    // browser, search result, the DXCC window and its three cells, statistics, DX list, connection label.
    std::int32_t text(int row) const;
    // The row's own background; none for the input lines and the connection label.
    std::optional<std::int32_t> background(int row) const;
    // What the row is drawn on in the grid: its background; the input lines on terminal 1's (they share
    // it); none for the connection label, which is drawn on the grid's own background.
    std::optional<std::int32_t> shownBackground(int row) const;
    void setText(int row, std::int32_t color);
    void setBackground(int row, std::int32_t color);

    // The line kind of a row (DXCC worked .. echo); none for the other rows.
    static std::optional<TTransparentKind> lineKind(int row);
    bool isTransparent(int row) const;
    // Ticking keeps the row's background and shows terminal 1's instead (nothing is kept when they are
    // equal); unticking restores the kept background.
    void setTransparent(int row, bool transparent);
    std::int32_t keptBackground(TTransparentKind kind) const { return kept_[kind]; }

    // The text colour of the Alarm window row is not chosen here.
    static bool textEditable(int row);
    // A row without a background, or a transparent one, has no background to choose.
    bool backgroundEditable(int row) const;

    // Every colour back to its default (the WWV background white) and the transparency flags of the default
    // ColBkTrans; the kept backgrounds become the new backgrounds.
    void restoreDefaults();

    // The caption of a row, from the language texts.
    static std::string rowCaption(int row, const LanguageText& texts);

private:
    std::int32_t* backgroundField(int row);
    const std::int32_t* backgroundField(int row) const;
    void keepCurrentBackgrounds();

    TColors colors_;
    TransparentFlags transparent_{};
    std::array<std::int32_t, kTransparentKinds> kept_{};
};

} // namespace veluna
