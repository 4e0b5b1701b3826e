#include "CatMode.h"

namespace veluna {

namespace {

struct PlanBand {
    double low;
    double high;
    double phoneFrom; // CW below this frequency; 0 when the whole band has one mode
    CatMode phone;    // the mode at and above phoneFrom, or of the whole band
};

// The bands in the order they are tested; bounds included.
constexpr PlanBand kPlan[] = {
    {135.7, 137.8, 0, CatMode::Cw},      {1800, 2000, 1840, CatMode::Lsb},
    {3500, 4000, 3600, CatMode::Lsb},    {5250, 5450, 0, CatMode::Usb},
    {7000, 7300, 7040, CatMode::Lsb},    {10100, 10150, 0, CatMode::Cw},
    {14000, 14350, 14100, CatMode::Usb}, {18068, 18168, 18110, CatMode::Usb},
    {21000, 21450, 21150, CatMode::Usb}, {24890, 24990, 24930, CatMode::Usb},
    {28000, 29700, 28225, CatMode::Usb}, {50000, 54000, 50110, CatMode::Usb},
    {70000, 70632, 70100, CatMode::Usb}, {144000, 148000, 144150, CatMode::Usb},
};

} // namespace

CatMode CatModeForFrequency(double kHz) {
    for (const PlanBand& band : kPlan) {
        if (kHz < band.low || kHz > band.high)
            continue;
        if (band.phoneFrom > 0 && kHz < band.phoneFrom)
            return CatMode::Cw;
        return band.phone;
    }
    return CatMode::None;
}

} // namespace veluna
