/*
 * Maps logged QSO data to DXCC record columns: band texts from MHz frequencies, band columns from
 * band texts and mode columns from modes.
 */
#include "AdifBand.h"

#include "TextUtil.h"

#include <charconv>
#include <cmath>

namespace veluna {

namespace {

struct BandEdge {
    double from;
    double upTo;
    const char* text;
};

constexpr BandEdge kBands[] = {
    {1.8, 2, "160M"},   {3.5, 4, "80M"},     {7, 7.3, "40M"},    {10, 10.15, "30M"},
    {14, 14.35, "20M"}, {18, 18.168, "17M"}, {21, 21.45, "15M"}, {24, 24.99, "12M"},
    {28, 29.7, "10M"},  {50, 54, "6M"},      {144, 148, "2M"},
};

struct BandColumn {
    const char* text;
    DxccColumn column;
};

// Band texts must match exactly, upper case included.
constexpr BandColumn kBandColumns[] = {
    {"160M", dc160}, {"80M", dc80}, {"40M", dc40}, {"30M", dc30}, {"20M", dc20}, {"17M", dc17},
    {"15M", dc15},   {"12M", dc12}, {"10M", dc10}, {"6M", dc6},   {"2M", dc2},
};

} // namespace

std::string AdifBand::fromFrequency(double mhz) {
    for (const BandEdge& b : kBands)
        if (mhz >= b.from && mhz <= b.upTo)
            return b.text;
    return {};
}

std::optional<double> AdifBand::parseFrequency(std::string_view text) {
    const std::string t = trim(text);
    if (t.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Trailing text ("14.074MHz"), a range error, and an infinite or NaN value all give nothing.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<DxccColumn> AdifBand::column(std::string_view bandText) {
    for (const BandColumn& b : kBandColumns)
        if (bandText == b.text)
            return b.column;
    return std::nullopt;
}

std::optional<DxccColumn> AdifBand::modeColumn(std::string_view mode) {
    // Exact, case-sensitive matches only: "cw" or "FT8" get no column.
    if (mode == "CW")
        return dcCW;
    if (mode == "SSB")
        return dcSSB;
    if (mode == "RTTY")
        return dcDI;
    return std::nullopt;
}

} // namespace veluna
