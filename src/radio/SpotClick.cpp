/*
 * Maps a right click's x position on a spot line to an action and the callsign it needs.
 */
#include "SpotClick.h"

#include "TextUtil.h"

#include <algorithm>

namespace veluna {

SpotClick spotClickAction(std::string_view cellText, int x, const std::array<int, 4>& widths,
                          bool radioConfigured) {
    SpotClick click;
    if (cellText.find("DX de ") == std::string_view::npos)
        return click;
    // Each column is half-open between two sample widths; x before widths[0] or from widths[3] on
    // gives None.
    if (x >= widths[0] && x < widths[1]) {
        std::string spotter = trim(column(cellText, 7, 12));
        spotter.erase(std::remove(spotter.begin(), spotter.end(), ':'), spotter.end());
        click.action = SpotClickAction::SpotterCountry;
        click.callsign = spotter;
    } else if (x >= widths[1] && x < widths[2]) {
        if (radioConfigured)
            click.action = SpotClickAction::Tune;
    } else if (x >= widths[2] && x < widths[3]) {
        click.action = SpotClickAction::DxCountry;
        click.callsign = trim(column(cellText, 27, 39));
    }
    return click;
}

} // namespace veluna
