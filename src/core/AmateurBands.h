#pragma once

// The amateur bands a spot may lie in, kHz: the spot filter takes frequencies strictly inside one of them,
// the archive search finds a band typed in MHz among them.

namespace veluna {

struct FrequencyRange {
    double lowKHz = 0;
    double highKHz = 0;
};

inline constexpr FrequencyRange kAmateurBands[] = {
    {135.7, 137.8},       {1800, 2000},         {3500, 4000},         {5250, 5450},
    {7000, 7300},         {10100, 10150},       {14000, 14350},       {18068, 18168},
    {21000, 21450},       {24890, 24990},       {28000, 29700},       {50000, 54000},
    {70000, 70632},       {144000, 148000},     {219000, 225000},     {420000, 450000},
    {902000, 928000},     {1240000, 1300000},   {2300000, 2450000},   {3300000, 3500000},
    {5650000, 5925000},   {10000000, 10500000}, {24000000, 24250000}, {47000000, 47200000},
    {75500000, 81000000},
};

} // namespace veluna
