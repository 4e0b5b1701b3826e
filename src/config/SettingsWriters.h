#pragma once

// The writers of the options groups, the window state and the IOTA numbers. Each takes the new values from
// settings, opens the key by itself, writes its values in its order and closes the key; when the key cannot
// be opened it writes nothing. Derived values of the group are recomputed in settings.

#include "TSettings.h"

#include <string>

namespace veluna {

class SettingsStore;

void SaveOptStn(SettingsStore& store, TSettings& s);
void SaveOptSerial(SettingsStore& store, TSettings& s);
void SaveOptTNC(SettingsStore& store, TSettings& s);
void SaveOptDX(SettingsStore& store, TSettings& s);
void SaveOptSound(SettingsStore& store, TSettings& s);
void SaveOptDX2(SettingsStore& store, TSettings& s);
void SaveOptDX3(SettingsStore& store, TSettings& s);
void SaveOptChat(SettingsStore& store, TSettings& s);
void SaveOptIOTA(SettingsStore& store, TSettings& s);
void SaveOptShortcuts(SettingsStore& store, TSettings& s);
void SaveOptScripts(SettingsStore& store, TSettings& s);
void SaveOptGeneral(SettingsStore& store, TSettings& s);
void SaveOptColors(SettingsStore& store, TSettings& s);
void SaveOptFonts(SettingsStore& store, TSettings& s);
void SaveOptLotw(SettingsStore& store, TSettings& s);
void SaveOptCAT(SettingsStore& store, TSettings& s);

// All sixteen in the order the options dialog confirms them.
void SaveAllOptionGroups(SettingsStore& store, TSettings& s);

// The window placement (kept inside the screen) and the colour picker's custom colours, at exit.
void SaveWindowState(SettingsStore& store, TSettings& s, int screenWidth, int screenHeight);

void SaveIotaLast(SettingsStore& store, const TSettings& s);
// The address the country file is fetched from, once a refresh from it has worked.
void SaveCountryFileAddress(SettingsStore& store, const TSettings& s);

// The update site as it is stored: trimmed, without a leading "http://" in any case and one trailing "/" or
// "\".
std::string normaliseSite(const std::string& text);

} // namespace veluna
