#pragma once

// The titles of the award windows, which are also the titles of their printouts.

#include "DxccDisplay.h"
#include "DxccStatistics.h"
#include "StatCell.h"

#include <string>

namespace veluna {

class LanguageText;
struct TSettings;

class AwardTitles {
public:
    // Entry 80, a blank and MyCall (MyCall first under "JPN"), cut to 46 bytes; then "   (" + entry 84 + ")"
    // for the paper display, "   (LoTW)", or "   (" + entry 84 + " + LoTW)  (" + entry 81 + ")".
    static std::string dxccWindow(const TSettings& settings, const LanguageText& texts, DxccDisplay display);
    // Entry 107, a blank and MyCall (MyCall first under "JPN").
    static std::string iotaWindow(const TSettings& settings, const LanguageText& texts);
    // The statistics title (entry 95) with the display: "   (" + entry 84 + ")", "   (LoTW)" or
    // "   (" + entry 84 + " + LoTW)".
    static std::string dxccStatistics(const LanguageText& texts, DxccDisplay display);
    // Entry 111.
    static std::string iotaStatistics(const LanguageText& texts);
    // The list behind a count names its row and column; an IOTA list begins with entry 113.
    static std::string dxccList(const LanguageText& texts, int row, StatColumn column);
    static std::string iotaList(const LanguageText& texts, int row, StatColumn column);
    // A group choice without its accelerator mark ("Current" for "&Current").
    static std::string groupName(const LanguageText& texts, DxccGroup group);
};

} // namespace veluna
