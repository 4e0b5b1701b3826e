/*
 * Holds an editable copy of the colour settings and transparency flags, reaching each of the 31
 * rows through a table of member pointers, so that every row's text and optional background go
 * through one lookup. The line-kind rows, from row 7 on, map to transparency kinds. For each of
 * them, kept_ holds the background to restore when its Transparent box is cleared. The constructor
 * and restoreDefaults refill kept_ from the current backgrounds, and setTransparent swaps a line
 * kind's background with terminal 1's, ColBkMon.
 */
#include "WorkingColors.h"

#include "LanguageText.h"
#include "SettingsCodec.h"

#include <utility>

namespace veluna {

namespace {

using Field = std::int32_t TColors::*;

// One colour row: member pointers into TColors for its text and background colour.
struct Row {
    Field text;
    Field background; // nullptr: the row has no background of its own
};

// Indexed by row number, and the order must agree with rowCaption and the row constants below. For
// example, row 5 is the Alarm window and row 21 the input lines, which, like the connection label,
// has no background field.
constexpr Row kRowFields[WorkingColors::kRows] = {
    {&TColors::ColMon, &TColors::ColBkMon},
    {&TColors::ColMon2, &TColors::ColBkMon2},
    {&TColors::ColMon3, &TColors::ColBkMon3},
    {&TColors::ColMon4, &TColors::ColBkMon4},
    {&TColors::ColDX, &TColors::ColBkDX},
    {&TColors::ColAlarm, &TColors::ColBkAlarm},
    {&TColors::ColLOTW, &TColors::ColBkLOTW},
    {&TColors::ColDXCCW, &TColors::ColBkDXCCW},
    {&TColors::ColDXCCM, &TColors::ColBkDXCCM},
    {&TColors::ColDXCCnew, &TColors::ColBkDXCCnew},
    {&TColors::ColLOTWW, &TColors::ColBkLOTWW},
    {&TColors::ColLOTWM, &TColors::ColBkLOTWM},
    {&TColors::ColLOTWnew, &TColors::ColBkLOTWnew},
    {&TColors::ColIOTAW, &TColors::ColBkIOTAW},
    {&TColors::ColIOTAM, &TColors::ColBkIOTAM},
    {&TColors::ColSeekCall, &TColors::ColBkSeekCall},
    {&TColors::ColWWV, &TColors::ColBkWWV},
    {&TColors::ColAnn, &TColors::ColBkAnn},
    {&TColors::ColChat, &TColors::ColBkChat},
    {&TColors::ColTalk, &TColors::ColBkTalk},
    {&TColors::ColEcho, &TColors::ColBkEcho},
    {&TColors::ColTX, nullptr},
    {&TColors::ColShow, &TColors::ColBkShow},
    {&TColors::ColSearchRes, &TColors::ColBkSearchRes},
    {&TColors::ColDXCC, &TColors::ColBkDXCC},
    {&TColors::ColDXCCmodif, &TColors::ColBkDXCCmodif},
    {&TColors::ColDXCCfocus, &TColors::ColBkDXCCfocus},
    {&TColors::ColDXCCedit, &TColors::ColBkDXCCedit},
    {&TColors::ColDXCCstat, &TColors::ColBkDXCCstat},
    {&TColors::ColDXCClist, &TColors::ColBkDXCClist},
    {&TColors::ColConn, nullptr},
};

constexpr int kAlarmWindowRow = 5;
constexpr int kFirstLineKindRow = 7;
constexpr int kInputLinesRow = 21;
// The packed transparency flags that restoreDefaults decodes through codec::decodeFlags.
constexpr std::int32_t kDefaultTransparentFlags = 11776;
constexpr std::int32_t kDefaultWwvBackground = 0xFFFFFF;

// Entries of the row captions.
constexpr int kTerminalEntry = 284;
constexpr int kDxWindowEntry = 285;   // then the Alarm and LoTW windows
constexpr int kWorkedEntry = 288;     // then missing and new, for DXCC and again for LoTW
constexpr int kIotaWorkedEntry = 291; // the rows from IOTA worked to the connection label

bool validRow(int row) {
    return row >= 0 && row < WorkingColors::kRows;
}

} // namespace

WorkingColors::WorkingColors(const TColors& colors, const TransparentFlags& transparent)
    : colors_(colors), transparent_(transparent) {
    keepCurrentBackgrounds();
}

// Only line-kind rows are visited, and each of rows 7 to 20 has a background field in the table,
// so no null member pointer is dereferenced.
void WorkingColors::keepCurrentBackgrounds() {
    for (int row = 0; row < kRows; ++row)
        if (const auto kind = lineKind(row))
            kept_[*kind] = colors_.*kRowFields[row].background;
}

// An out-of-range row reads as colour 0 instead of indexing past the table.
std::int32_t WorkingColors::text(int row) const {
    return validRow(row) ? colors_.*kRowFields[row].text : 0;
}

const std::int32_t* WorkingColors::backgroundField(int row) const {
    if (!validRow(row) || !kRowFields[row].background)
        return nullptr;
    return &(colors_.*kRowFields[row].background);
}

std::int32_t* WorkingColors::backgroundField(int row) {
    // Reuses the const lookup; the field belongs to this non-const object, so the const_cast
    // yields a writable pointer into it.
    return const_cast<std::int32_t*>(std::as_const(*this).backgroundField(row));
}

std::optional<std::int32_t> WorkingColors::background(int row) const {
    if (const std::int32_t* field = backgroundField(row))
        return *field;
    return std::nullopt;
}

std::optional<std::int32_t> WorkingColors::shownBackground(int row) const {
    if (row == kInputLinesRow)
        return colors_.ColBkMon;
    return background(row);
}

void WorkingColors::setText(int row, std::int32_t color) {
    if (validRow(row))
        colors_.*kRowFields[row].text = color;
}

void WorkingColors::setBackground(int row, std::int32_t color) {
    if (std::int32_t* field = backgroundField(row))
        *field = color;
}

// Rows map in order to line kinds, e.g. row 9 gives kind 2; rows below 7, or at 7 plus the kind
// count and beyond, give nothing.
std::optional<TTransparentKind> WorkingColors::lineKind(int row) {
    if (row < kFirstLineKindRow || row >= kFirstLineKindRow + kTransparentKinds)
        return std::nullopt;
    return static_cast<TTransparentKind>(row - kFirstLineKindRow);
}

bool WorkingColors::isTransparent(int row) const {
    const auto kind = lineKind(row);
    return kind && transparent_[*kind];
}

void WorkingColors::setTransparent(int row, bool transparent) {
    const auto kind = lineKind(row);
    if (!kind)
        return;
    // A line-kind row always has a background field, so this reference is taken without a null
    // check.
    std::int32_t& background = colors_.*kRowFields[row].background;
    transparent_[*kind] = transparent;
    if (transparent) {
        // When the background already equals terminal 1's, kept_ keeps its earlier value, and
        // unticking restores that value.
        if (background != colors_.ColBkMon) {
            kept_[*kind] = background;
            background = colors_.ColBkMon;
        }
    } else {
        // Restores the kept value whatever the flag was before, replacing the row's current
        // background.
        background = kept_[*kind];
    }
}

bool WorkingColors::textEditable(int row) {
    return validRow(row) && row != kAlarmWindowRow;
}

bool WorkingColors::backgroundEditable(int row) const {
    return backgroundField(row) != nullptr && !isTransparent(row);
}

void WorkingColors::restoreDefaults() {
    // Every colour takes the TColors default; only the WWV background is then set apart from it.
    colors_ = TColors{};
    colors_.ColBkWWV = kDefaultWwvBackground;
    codec::decodeFlags(kDefaultTransparentFlags, transparent_);
    // Runs after colors_ is reset, so kept_ takes the default backgrounds rather than the edited
    // ones.
    keepCurrentBackgrounds();
}

// Row 2 gives the terminal entry followed by " (3)". Row 8 gives the entry after kWorkedEntry, and
// row 11 gives that same entry prefixed with "LoTW: ", since the DXCC and LoTW rows share the
// worked, missing and new texts. From row 13 the entries run on consecutively, so row 30 uses
// kIotaWorkedEntry plus 17.
std::string WorkingColors::rowCaption(int row, const LanguageText& texts) {
    if (row >= 0 && row < 4)
        return texts[kTerminalEntry] + " (" + std::to_string(row + 1) + ")";
    if (row >= 4 && row < 7)
        return texts[kDxWindowEntry + row - 4];
    if (row >= 7 && row < 10)
        return texts[kWorkedEntry + row - 7];
    if (row >= 10 && row < 13)
        return "LoTW: " + texts[kWorkedEntry + row - 10];
    if (row >= 13 && row < kRows)
        return texts[kIotaWorkedEntry + row - 13];
    return {};
}

} // namespace veluna
