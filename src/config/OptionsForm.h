#pragma once

// What the options dialog holds when OK is pressed, in the terms its confirmation needs: a copy of the
// settings with the value of every plain control in it, and the raw texts and grid rows whose checks belong
// to the confirmation. The dialog's pages fill it; the confirmation takes from it group by group.

#include "TSettings.h"

#include <array>
#include <string>
#include <vector>

namespace veluna {

// The pages of the options dialog, in tab order.
enum class OptionsPageId {
    General,
    Local,
    Dxcc,
    Lotw,
    Iota,
    Spots,
    Filters,
    Extras,
    Chat,
    Sound,
    Spelling,
    Terminals,
    Scripts,
    Tnc,
    Commands,
    Colors,
    Fonts,
    Cat,
};
constexpr int kOptionsPages = 18;

struct OptionsForm {
    // Every value a control edits directly (check boxes, choices, spin boxes, sliders, colours, fonts, the
    // shortcut and password fields...), in the encoding of the settings: accept flags for reject boxes,
    // CwSpeedLpm and CwPitchHz from the slider positions, SpeechVoice the working voice, and so on.
    TSettings values;

    // Local page: the coordinate fields as typed (the decimal separator already turned into "."), and the
    // hemisphere choices.
    std::string latitudeText;
    std::string longitudeText;
    bool south = false;
    bool west = false;

    // Terminals page: set by any click on the interface or serial choices and any change of the port list
    // while the dialog is shown. values.Interface and the Serial* indexes hold the choices; comPortItem the
    // text of the chosen serial port item ("COM3 ..."), empty when no item is chosen, and comPortCount the
    // number of items in the list.
    bool portsChanged = false;
    std::string comPortItem;
    int comPortCount = 0;

    // Extras page: the rows of the three grids as typed (upper case), 100 each. A DXCC link row is the call
    // and the prefix cell.
    std::vector<std::array<std::string, 2>> dxccLinkRows;
    std::vector<std::string> seekCallRows;
    std::vector<std::string> noAlarmCallRows;

    // Chat page: the ten group fields as typed.
    std::array<std::string, kMaxChatGroups> chatFields;

    // General page: the chosen item of the language list ("ENU (english)"); empty when none is chosen.
    std::string languageItem;

    // Commands page: whether the "run automatically" box was enabled (the quick connection is not empty);
    // values.AutoConnect holds its tick.
    bool autoConnectEnabled = false;
};

} // namespace veluna
