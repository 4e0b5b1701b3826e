/*
 * Saves each options group, the window state and a few single values from TSettings into the
 * settings store, one transaction per call. Every Save function first adjusts or recomputes values
 * in settings, then hands a lambda to withKey. withKey opens the store, creating it if needed,
 * runs the writes on the key and commits by closing it. SaveOptDX3 and SaveOptChat then read their
 * lists back through the loader so that settings matches the store. SaveAllOptionGroups runs the
 * sixteen group writers in a fixed order, and each one commits or fails on its own.
 */
#include "SettingsWriters.h"

#include "SettingsCodec.h"
#include "SettingsLists.h"
#include "SettingsLoader.h"
#include "SettingsStore.h"
#include "TextUtil.h"

#include <algorithm>

namespace veluna {

namespace {

// When open fails, nothing is written and the reason stays in store.error(). The result of close
// is not looked at; a failed pass keeps its reason in the key, which is destroyed when the if
// ends.
template <typename Write> void withKey(SettingsStore& store, Write write) {
    if (auto key = store.open(true)) {
        write(*key);
        key->close();
    }
}

} // namespace

void SaveOptStn(SettingsStore& store, TSettings& s) {
    // The shortened call is stored back into s, so settings and the store hold the same text.
    // computeStationRadians runs before the pass, so it updates s even when the store cannot be
    // opened.
    s.MyCall = cut(s.MyCall, 15);
    codec::computeStationRadians(s);
    withKey(store, [&](SettingsKey& k) {
        k.writeString("MyCall", s.MyCall);
        k.writeDouble("MyLat", s.MyLat);
        k.writeDouble("MyLong", s.MyLong);
    });
}

void SaveOptSerial(SettingsStore& store, TSettings& s) {
    withKey(store, [&](SettingsKey& k) {
        k.writeInteger("COMPortSettings", codec::encodeComPortSettings(s));
        k.writeInteger("Interface", s.Interface);
        k.writeInteger("COMPortNr", s.COMPortNr);
    });
}

void SaveOptTNC(SettingsStore& store, TSettings& s) {
    withKey(store, [&](SettingsKey& k) {
        k.writeString("TNCINI", s.TNCINI);
        k.writeString("TNCEXI", s.TNCEXI);
    });
}

void SaveOptDX(SettingsStore& store, TSettings& s) {
    withKey(store, [&](SettingsKey& k) {
        k.writeInteger("DXCC", s.DXCC);
        k.writeInteger("Beep", codec::encodeBeep(s));
        k.writeInteger("RejectModes", codec::encodeRejectModes(s));
        k.writeInteger("RejectBandsHF", codec::encodeFlags(s.AcceptBandHF));
        k.writeInteger("RejectBandsVHF", codec::encodeFlags(s.AcceptBandVHF));
        k.writeInteger("NoBeepModes", codec::encodeNoBeepModes(s));
        k.writeInteger("NoBeepBandsHF", codec::encodeFlags(s.BeepBandHF));
        k.writeInteger("NoBeepBandsVHF", codec::encodeFlags(s.BeepBandVHF));
    });
}

void SaveOptSound(SettingsStore& store, TSettings& s) {
    // These values are set in s before the pass: a StartSilence of 360 gives a SilenceStart of
    // 0.25.
    s.CwUnitMs = codec::cwUnitMs(s.CwSpeedLpm);
    s.SilenceStart = s.StartSilence / 1440.0;
    s.SilenceStop = s.StopSilence / 1440.0;
    // SpeechVoice is passed through cut with 4 and later written as a Bytes value, not a string.
    s.SpeechVoice = cut(s.SpeechVoice, 4);
    withKey(store, [&](SettingsKey& k) {
        k.writeInteger("Sound", s.Sound);
        k.writeInteger("NoNightSound", s.NoNightSound);
        k.writeInteger("StartSilence", s.StartSilence);
        k.writeInteger("StopSilence", s.StopSilence);
        k.writeInteger("AlarmLevel", s.AlarmLevel);
        k.writeInteger("InitialBeep", s.InitialBeep);
        k.writeInteger("DeltaTimeRptAlarms", s.DeltaTimeRptAlarms);
        k.writeInteger("Keying", codec::encodeKeying(s));
        k.writeInteger("Speech", codec::encodeSpeech(s));
        k.writeInteger("KeyingWAV", s.CwWavSpelling ? 1 : 0);
        k.writeBytes("LanguageWAV", s.SpeechVoice);
    });
}

void SaveOptDX2(SettingsStore& store, TSettings& s) {
    // AnyZoneRejected is recomputed in s through codec::anyZoneRejected before anything is
    // written.
    s.AnyZoneRejected = codec::anyZoneRejected(s);
    withKey(store, [&](SettingsKey& k) {
        k.writeInteger("WantedSpots", codec::encodeWantedSpots(s));
        k.writeInteger("WantedSpotsAlarm", codec::encodeWantedSpotsAlarm(s));
        k.writeInteger("Disk", codec::encodeDisk(s));
        k.writeInteger("DeltaTime", s.DeltaTime);
        k.writeInteger("RejectSelfSpots", s.RejectSelfSpots);
        k.writeInteger("RTTYnoQRG", s.RTTYnoQRG);
        const char* zoneNames[] = {"RejectFromZoneA", "RejectFromZoneB", "RejectFromZoneC",
                                   "RejectFromZoneD"};
        // Block 0 is written as RejectFromZoneA and block 3 as RejectFromZoneD, so the name array
        // and the loop bound must both stay at four.
        for (int block = 0; block < 4; ++block)
            k.writeInteger(zoneNames[block], codec::encodeRejectZone(block, s));
    });
}

void SaveOptDX3(SettingsStore& store, TSettings& s) {
    withKey(store, [&](SettingsKey& k) {
        k.writeString("SeekCall", lists::encodeCallList(s.SeekCalls));
        k.writeString("CallNoAlarms", lists::encodeCallList(s.NoAlarmCalls));
        k.writeString("DXCClink", lists::encodeDxccLinks(s.DxccLinks));
    });
    // These run after withKey has closed the key. Each one reads its value again and parses it
    // into s, so s ends up holding the lists as the store now has them after the encode and parse
    // round trip.
    LoadSeekCalls(store, s);
    LoadNoAlarmCalls(store, s);
    LoadDxccLinks(store, s);
}

void SaveOptChat(SettingsStore& store, TSettings& s) {
    withKey(store,
            [&](SettingsKey& k) { k.writeString("ChatGroups", lists::encodeChatGroups(s.ChatGroupList)); });
    // As with the DX3 lists, the chat groups are read back after the pass so that s matches the
    // stored text.
    LoadChatGroups(store, s);
}

void SaveOptIOTA(SettingsStore& store, TSettings& s) {
    // The IOTA group is the same pair of values that SaveIotaLast writes at other times.
    SaveIotaLast(store, s);
}

void SaveOptShortcuts(SettingsStore& store, TSettings& s) {
    // Each shortcut and QuickConnect is passed through cut with 80 in s before the pass.
    for (auto& sc : s.Shortcut)
        sc = cut(sc, 80);
    s.QuickConnect = cut(s.QuickConnect, 80);
    withKey(store, [&](SettingsKey& k) {
        // Names count from 1: element 0 is stored as Shortcut1.
        for (std::size_t i = 0; i < s.Shortcut.size(); ++i)
            k.writeString("Shortcut" + std::to_string(i + 1), s.Shortcut[i]);
        k.writeString("QuickConnect", s.QuickConnect);
        k.writeBool("AutoConnect", s.AutoConnect);
    });
}

void SaveOptScripts(SettingsStore& store, TSettings& s) {
    withKey(store, [&](SettingsKey& k) {
        k.writeBool("AutoReconnect", s.AutoReconnect);
        k.writeInteger("MaxInactivity", s.MaxInactivity);
        k.writeInteger("ScriptRXtimer", s.ScriptRXtimer);
    });
}

void SaveOptGeneral(SettingsStore& store, TSettings& s) {
    // Language is passed through cut with 3 in s and stored as Bytes rather than as a string.
    s.Language = cut(s.Language, 3);
    withKey(store, [&](SettingsKey& k) {
        // Each write stands on its own: one that fails does not stop the others.
        k.writeBool("Echo", s.Echo);
        k.writeBool("WarningOnExit", s.WarningOnExit);
        k.writeInteger("MaxLineLength", s.MaxLineLength);
        k.writeInteger("PrLen", s.PrLen);
        k.writeInteger("StartMode", s.StartMode);
        k.writeBytes("Language", s.Language);
        // Both passwords go through writeString, which sends them to the vault when the store has
        // one.
        k.writeString("Password", s.Password);
        k.writeString("Password2", s.Password2);
        k.writeInteger("MaxLines", codec::encodeMaxLines(s));
        k.writeBool("DisplayLocalTime", s.DisplayLocalTime);
    });
}

void SaveOptColors(SettingsStore& store, TSettings& s) {
    // Derived colours are recomputed in s before the pass.
    codec::computeDerivedColors(s);
    withKey(store, [&](SettingsKey& k) {
        // colorValues pairs each stored name with a pointer to a member of s.Colors, read through
        // .*. Adding an entry to that table therefore adds its write here.
        for (const auto& c : codec::colorValues())
            k.writeInteger(c.name, s.Colors.*c.field);
        k.writeInteger("ColBkTrans", codec::encodeFlags(s.BkTransparent));
    });
}

void SaveOptFonts(SettingsStore& store, TSettings& s) {
    withKey(store, [&](SettingsKey& k) {
        k.writeString("FontNameRX", s.FontRX.Name);
        k.writeInteger("FontSizeRX", s.FontRX.Size);
        k.writeString("FontStyleRX", codec::encodeFontStyle(s.FontRX));
        k.writeString("FontNameTX", s.FontTX.Name);
        k.writeInteger("FontSizeTX", s.FontTX.Size);
        k.writeString("FontStyleTX", codec::encodeFontStyle(s.FontTX));
    });
}

void SaveOptLotw(SettingsStore& store, TSettings& s) {
    // The site is normalised in s before it is written.
    s.VELUNAsite = normaliseSite(s.VELUNAsite);
    withKey(store, [&](SettingsKey& k) {
        k.writeInteger("LOTW", codec::encodeLotw(s));
        k.writeString("VELUNAsite", s.VELUNAsite);
    });
}

void SaveOptCAT(SettingsStore& store, TSettings& s) {
    withKey(store, [&](SettingsKey& k) {
        for (int radio = 0; radio < 2; ++radio) {
            TCatRadio& c = s.Cat[static_cast<std::size_t>(radio)];
            // These two derived values are set inside the pass, so they are recomputed only when
            // the key opens.
            c.CATminMHz = codec::catMinMHz(c.CATminBand);
            c.CATmaxMHz = codec::catMaxMHz(c.CATmaxBand);
            // codec::catName gives each radio its own value name. The loop covers radios 0 and 1,
            // so s.Cat must hold at least two entries.
            k.writeInteger(codec::catName("CATPortSettings", radio), codec::encodeCatPortSettings(c));
            k.writeInteger(codec::catName("CATPort", radio), c.CATport);
            k.writeInteger(codec::catName("CATTxvr", radio), c.CATTxvr);
            k.writeInteger(codec::catName("CATciv", radio), c.CATciv);
            k.writeInteger(codec::catName("CATminBand", radio), c.CATminBand);
            k.writeInteger(codec::catName("CATmaxBand", radio), c.CATmaxBand);
            k.writeString(codec::catName("CATRigctldHost", radio), c.CATRigctldHost);
            k.writeInteger(codec::catName("CATRigctldPort", radio), c.CATRigctldPort);
        }
    });
}

void SaveAllOptionGroups(SettingsStore& store, TSettings& s) {
    // Each call opens and commits its own pass, so a group that fails does not undo the groups
    // written before it.
    SaveOptStn(store, s);
    SaveOptSerial(store, s);
    SaveOptTNC(store, s);
    SaveOptDX(store, s);
    SaveOptSound(store, s);
    SaveOptDX2(store, s);
    SaveOptDX3(store, s);
    SaveOptChat(store, s);
    SaveOptIOTA(store, s);
    SaveOptShortcuts(store, s);
    SaveOptScripts(store, s);
    SaveOptGeneral(store, s);
    SaveOptColors(store, s);
    SaveOptFonts(store, s);
    SaveOptLotw(store, s);
    SaveOptCAT(store, s);
}

void SaveWindowState(SettingsStore& store, TSettings& s, int screenWidth, int screenHeight) {
    // Left and top are raised to 0, and width and height are lowered to the screen size: a left of
    // -8 becomes 0, and a width of 2000 on a 1920 screen becomes 1920.
    s.MainFormLeft = std::max(0, s.MainFormLeft);
    s.MainFormWidth = std::min(screenWidth, s.MainFormWidth);
    s.MainFormTop = std::max(0, s.MainFormTop);
    s.MainFormHeight = std::min(screenHeight, s.MainFormHeight);
    withKey(store, [&](SettingsKey& k) {
        k.writeInteger("MainFormLeft", s.MainFormLeft);
        k.writeInteger("MainFormWidth", s.MainFormWidth);
        k.writeInteger("MainFormTop", s.MainFormTop);
        k.writeInteger("MainFormHeight", s.MainFormHeight);
        k.writeInteger("TelnetTopRow", s.TelnetTopRow);
        k.writeInteger("TelnetRow", s.TelnetRow);
        for (std::size_t i = 0; i < s.CustomColors.size(); ++i)
            k.writeString("CustomColor" + std::string(1, static_cast<char>('A' + i)), s.CustomColors[i]);
    });
}

void SaveIotaLast(SettingsStore& store, const TSettings& s) {
    withKey(store, [&](SettingsKey& k) {
        k.writeInteger("IOTA", s.IOTA);
        // IotaLast is encoded into one string by codec::encodeIotaLast.
        k.writeString("IOTALast", codec::encodeIotaLast(s.IotaLast));
    });
}

void SaveCountryFileAddress(SettingsStore& store, const TSettings& s) {
    withKey(store, [&](SettingsKey& k) { k.writeString("CountryFileAddress", s.CountryFileAddress); });
}

std::string normaliseSite(const std::string& text) {
    std::string site = trim(text);
    if (site.size() >= 7 && equalsNoCase(std::string_view(site).substr(0, 7), "HTTP://"))
        site.erase(0, 7);
    if (!site.empty() && (site.back() == '/' || site.back() == '\\'))
        site.pop_back();
    return site;
}

} // namespace veluna
