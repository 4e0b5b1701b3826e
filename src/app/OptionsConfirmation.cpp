#include "OptionsConfirmation.h"

#include "CatCommands.h"
#include "Connections.h"
#include "CoordinateText.h"
#include "DxccLinkCheck.h"
#include "Engine.h"
#include "FolderEntry.h"
#include "LanguageFile.h"
#include "LanguageList.h"
#include "LotwUserList.h"
#include "SerialPortChoices.h"
#include "SettingsLists.h"
#include "SettingsWriters.h"
#include "StationDevices.h"
#include "TextUtil.h"
#include "UserNotifier.h"

#include <algorithm>
#include <system_error>

namespace veluna {

namespace {

constexpr int kCoordinateOutOfRange = 263;
constexpr int kLatitudeWord = 120;
constexpr int kLongitudeWord = 121;
constexpr int kPrefixNotFound = 127;
constexpr int kLotwFileMissing = 213;
constexpr int kLotwFileHint = 214;

// The port of connection 1 from the serial port list: the number of the chosen item ("COM3 ..."). With no
// item chosen (or an empty list) a serial interface takes port 1, the first the list would show; another
// interface keeps the port it had.
std::int32_t chosenPortNumber(const OptionsForm& form, std::int32_t current) {
    if (form.comPortCount > 0 && !form.comPortItem.empty()) {
        const std::int32_t number = portNumberOfItem(form.comPortItem);
        if (number > 0)
            return number;
    }
    return form.values.Interface == kInterfaceSerial ? 1 : current;
}

// The first rows of a call grid that hold a callsign, trimmed.
std::vector<std::string> filledCallRows(const std::vector<std::string>& rows) {
    std::vector<std::string> calls;
    const std::size_t last = std::min(rows.size(), static_cast<std::size_t>(kMaxListCalls));
    for (std::size_t i = 0; i < last; ++i) {
        std::string call = trim(rows[i]);
        if (!call.empty())
            calls.push_back(std::move(call));
    }
    return calls;
}

// LoTW search needs the user list of the data folder, with at least one byte in it.
bool lotwUserFileUsable(const std::filesystem::path& dataFolder) {
    const auto file = findEntryNoCase(dataFolder, LotwUserList::kFileName, EntryKind::File);
    if (file.empty())
        return false;
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    return !ec && size > 0;
}

} // namespace

OptionsOutcome OptionsConfirmation::confirm(const OptionsForm& form) {
    OptionsOutcome outcome;
    confirmStation(form, outcome);
    confirmSerialPort(form);
    confirmTncCommands(form);
    confirmDxccAlarms(form);
    confirmSound(form);
    confirmSpotsAndFilters(form);
    confirmCallLists(form, outcome);
    confirmChatGroups(form);
    confirmIota(form);
    confirmShortcuts(form);
    confirmScripts(form);
    if (!confirmGeneral(form, outcome))
        return outcome; // the run ends at once
    confirmColors(form);
    confirmFonts(form);
    confirmLotw(form);
    confirmRadios(form, outcome);
    return outcome;
}

void OptionsConfirmation::confirmStation(const OptionsForm& form, OptionsOutcome& outcome) {
    TSettings& s = engine_.settings();
    s.MyCall = cut(form.values.MyCall, 15);
    // A coordinate that is no number or out of range keeps the position the station had.
    auto refuse = [&](int coordinateWord) {
        outcome.showPage = OptionsPageId::Local;
        engine_.notifier().show(BoxKind::Error, engine_.texts()[kCoordinateOutOfRange] + ": " +
                                                    engine_.texts()[coordinateWord]);
    };
    if (const auto latitude = coordinateWithin(form.latitudeText, 90))
        s.MyLat = form.south ? -*latitude : *latitude;
    else
        refuse(kLatitudeWord);
    if (const auto longitude = coordinateWithin(form.longitudeText, 180))
        s.MyLong = form.west ? -*longitude : *longitude;
    else
        refuse(kLongitudeWord);
    SaveOptStn(engine_.store(), s);
}

void OptionsConfirmation::confirmSerialPort(const OptionsForm& form) {
    // Nothing on the terminal page was touched: the serial port and the packet engine go on as they are.
    if (!form.portsChanged)
        return;
    TSettings& s = engine_.settings();
    const TSettings& v = form.values;
    s.Interface = v.Interface;
    s.COMPortNr = chosenPortNumber(form, s.COMPortNr);
    s.SerialBaudIndex = v.SerialBaudIndex;
    s.SerialFlowIndex = v.SerialFlowIndex;
    s.SerialDataBitsIndex = v.SerialDataBitsIndex;
    s.SerialStopBitsIndex = v.SerialStopBitsIndex;
    s.SerialParityIndex = v.SerialParityIndex;
    SaveOptSerial(engine_.store(), s);
    if (engine_.runsConnections())
        engine_.connections().applyInterfaceChange();
}

void OptionsConfirmation::confirmTncCommands(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    s.TNCINI = form.values.TNCINI;
    s.TNCEXI = form.values.TNCEXI;
    SaveOptTNC(engine_.store(), s);
}

void OptionsConfirmation::confirmDxccAlarms(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    const TSettings& v = form.values;
    s.DXCC = v.DXCC;
    s.AlarmOnBand = v.AlarmOnBand;
    s.AlarmOnMode = v.AlarmOnMode;
    s.AcceptMode = v.AcceptMode;
    s.AcceptBandHF = v.AcceptBandHF;
    s.AcceptBandVHF = v.AcceptBandVHF;
    s.BeepMode = v.BeepMode;
    s.BeepBandHF = v.BeepBandHF;
    s.BeepBandVHF = v.BeepBandVHF;
    SaveOptDX(engine_.store(), s);
}

void OptionsConfirmation::confirmSound(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    const TSettings& v = form.values;
    s.Sound = v.Sound;
    s.NoNightSound = v.NoNightSound;
    s.StartSilence = v.StartSilence;
    s.StopSilence = v.StopSilence;
    s.AlarmLevel = v.AlarmLevel;
    s.InitialBeep = v.InitialBeep;
    s.DeltaTimeRptAlarms = v.DeltaTimeRptAlarms;
    s.CwSpelling = v.CwSpelling;
    s.CwSpeedLpm = v.CwSpeedLpm;
    s.CwPitchHz = v.CwPitchHz;
    s.CwWavSpelling = v.CwWavSpelling;
    s.SpeechSpelling = v.SpeechSpelling;
    s.SpeakFullCall = v.SpeakFullCall;
    s.SpeakFrequency = v.SpeakFrequency;
    s.SpeechVoice = cut(v.SpeechVoice, 4);
    // The recorded spellings play from a folder of their own; the other choices leave it as it was.
    if (s.CwWavSpelling)
        s.WavFolder = "CW";
    else if (s.SpeechSpelling)
        s.WavFolder = s.SpeechVoice;
    SaveOptSound(engine_.store(), s);
    if (StationDevices* devices = engine_.devices()) {
        devices->applySoundSettings();
        if (s.CwWavSpelling || s.SpeechSpelling)
            devices->sound().LoadSoundSet();
    }
}

void OptionsConfirmation::confirmSpotsAndFilters(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    const TSettings& v = form.values;
    s.ShowDX = v.ShowDX;
    s.ShowWWV = v.ShowWWV;
    s.ShowANN = v.ShowANN;
    s.ShowTalk = v.ShowTalk;
    s.ShowChat = v.ShowChat;
    s.AlarmWWV = v.AlarmWWV;
    s.AlarmTalk = v.AlarmTalk;
    s.ArchiveDX = v.ArchiveDX;
    s.ArchiveWWV = v.ArchiveWWV;
    s.ArchiveANN = v.ArchiveANN;
    s.ArchiveChat = v.ArchiveChat;
    s.ArchiveTalk = v.ArchiveTalk;
    s.DeltaTime = v.DeltaTime;
    s.RejectSelfSpots = v.RejectSelfSpots;
    s.RTTYnoQRG = v.RTTYnoQRG;
    s.RejectZone = v.RejectZone;
    SaveOptDX2(engine_.store(), s);
}

void OptionsConfirmation::confirmCallLists(const OptionsForm& form, OptionsOutcome& outcome) {
    TSettings& s = engine_.settings();
    s.SeekCalls = filledCallRows(form.seekCallRows);
    s.NoAlarmCalls = filledCallRows(form.noAlarmCallRows);

    // A link needs both cells; each kept link remembers the grid row it came from.
    std::vector<TDxccLink> links;
    std::vector<int> linkRows;
    const std::size_t last = std::min(form.dxccLinkRows.size(), static_cast<std::size_t>(kMaxListCalls));
    for (std::size_t row = 0; row < last; ++row) {
        TDxccLink link{trim(form.dxccLinkRows[row][0]), trimRight(form.dxccLinkRows[row][1])};
        if (link.Call.empty() || link.Prefix.empty())
            continue;
        links.push_back(std::move(link));
        linkRows.push_back(static_cast<int>(row));
    }
    s.DxccLinks = links;
    // The links are stored and reloaded whatever the check below finds: the operator corrects the wrong
    // ones and confirms again.
    SaveOptDX3(engine_.store(), s);

    // Each prefix as the program holds it: upper case, cut and blank-filled to four.
    const std::vector<TDxccLink> held = lists::parseDxccLinks(lists::encodeDxccLinks(links));
    for (std::size_t i = 0; i < held.size() && i < linkRows.size(); ++i) {
        if (linkNamesCurrentEntity(engine_.parts().dxcc(), held[i].Prefix))
            continue;
        outcome.showPage = OptionsPageId::Extras;
        outcome.linkRow = linkRows[i];
        outcome.closeBlocked = true;
        engine_.notifier().show(BoxKind::Warning, engine_.texts()[kPrefixNotFound] + ": " + held[i].Prefix);
    }
}

void OptionsConfirmation::confirmChatGroups(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    s.ChatGroupList.clear();
    for (const std::string& field : form.chatFields)
        s.ChatGroupList.push_back(trim(field));
    SaveOptChat(engine_.store(), s);
}

void OptionsConfirmation::confirmIota(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    s.IOTA = form.values.IOTA;
    s.IotaLast = form.values.IotaLast;
    SaveOptIOTA(engine_.store(), s);
}

void OptionsConfirmation::confirmShortcuts(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    s.Shortcut = form.values.Shortcut;
    s.QuickConnect = form.values.QuickConnect;
    // The box only counts while there is a quick connection to run.
    s.AutoConnect = form.autoConnectEnabled && form.values.AutoConnect;
    SaveOptShortcuts(engine_.store(), s);
}

void OptionsConfirmation::confirmScripts(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    s.AutoReconnect = form.values.AutoReconnect;
    s.MaxInactivity = form.values.MaxInactivity;
    s.ScriptRXtimer = form.values.ScriptRXtimer;
    SaveOptScripts(engine_.store(), s);
    if (engine_.runsConnections())
        engine_.connections().applyAutoReconnect();
}

bool OptionsConfirmation::confirmGeneral(const OptionsForm& form, OptionsOutcome& outcome) {
    TSettings& s = engine_.settings();
    const TSettings& v = form.values;
    s.Echo = v.Echo;
    s.WarningOnExit = v.WarningOnExit;
    s.MaxLineLength = v.MaxLineLength;
    s.PrLen = v.PrLen;
    s.StartMode = v.StartMode;
    s.Password = v.Password;
    s.Password2 = v.Password2;
    s.MaxLinesMonitor = v.MaxLinesMonitor;
    s.MaxLinesDX = v.MaxLinesDX;
    s.MaxLinesAlarm = v.MaxLinesAlarm;
    s.MaxLinesLOTW = v.MaxLinesLOTW;
    s.DisplayLocalTime = v.DisplayLocalTime;
    // The spot views wrap their lines at the new length from the next line on, as the terminals do.
    engine_.parts().applyLineLength(s.MaxLineLength);

    const std::string previous = s.Language;
    const std::string code =
        form.languageItem.empty() ? previous : cut(languageCodeOfItem(form.languageItem), 3);
    if (code != previous) {
        const LanguageLoadResult loaded =
            LoadLanguageFile(engine_.dataFolder(), code, engine_.texts(), engine_.notifier());
        if (!loaded.ok) {
            // The store keeps the language the program last started with, so that the next start does not
            // fail on the same file.
            SaveOptGeneral(engine_.store(), s);
            outcome.fatal = loaded.fatalText;
            return false;
        }
        s.Language = code;
        outcome.languageChanged = true;
    }
    SaveOptGeneral(engine_.store(), s);
    return true;
}

void OptionsConfirmation::confirmColors(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    s.Colors = form.values.Colors;
    s.BkTransparent = form.values.BkTransparent;
    // The colour picker's custom colours are kept with the window state at exit.
    s.CustomColors = form.values.CustomColors;
    SaveOptColors(engine_.store(), s);
}

void OptionsConfirmation::confirmFonts(const OptionsForm& form) {
    TSettings& s = engine_.settings();
    s.FontRX = form.values.FontRX;
    s.FontTX = form.values.FontTX;
    SaveOptFonts(engine_.store(), s);
}

void OptionsConfirmation::confirmLotw(const OptionsForm& form) {
    const TSettings& v = form.values;
    if (v.LotwSearch && !lotwUserFileUsable(engine_.dataFolder())) {
        engine_.notifier().show(BoxKind::Error,
                                engine_.texts()[kLotwFileMissing] + "\n" + engine_.texts()[kLotwFileHint]);
        return;
    }
    TSettings& s = engine_.settings();
    s.LotwSearch = v.LotwSearch;
    s.LotwPortable = v.LotwPortable;
    s.LotwAlarms = v.LotwAlarms;
    s.VELUNAsite = v.VELUNAsite;
    SaveOptLotw(engine_.store(), s);
}

void OptionsConfirmation::confirmRadios(const OptionsForm& form, OptionsOutcome& outcome) {
    TSettings& s = engine_.settings();
    for (std::size_t r = 0; r < s.Cat.size(); ++r) {
        TCatRadio radio = form.values.Cat[r];
        // An address outside 0x00..0x7F is refused: the radio keeps the one it had.
        if (transceiverType(radio.CATTxvr) == TransceiverType::Icom && !validCivAddress(radio.CATciv)) {
            outcome.showPage = OptionsPageId::Cat;
            engine_.notifier().show(BoxKind::Error, "Transceiver " + std::to_string(r + 1) + ": " +
                                                        invalidCivAddressText(radio.CATciv) +
                                                        "; the address stays " +
                                                        civAddressText(s.Cat[r].CATciv) + ".");
            radio.CATciv = s.Cat[r].CATciv;
        }
        radio.CATRigctldHost = trim(radio.CATRigctldHost);
        if (transceiverType(radio.CATTxvr) == TransceiverType::Rigctld && radio.CATRigctldHost.empty()) {
            outcome.showPage = OptionsPageId::Cat;
            engine_.notifier().show(BoxKind::Error,
                                    "Transceiver " + std::to_string(r + 1) +
                                        ": rigctld needs a host name or address; the host stays " +
                                        s.Cat[r].CATRigctldHost + ".");
            radio.CATRigctldHost = s.Cat[r].CATRigctldHost;
        }
        s.Cat[r] = radio;
    }
    SaveOptCAT(engine_.store(), s);
    if (StationDevices* devices = engine_.devices())
        devices->radios().reconfigure();
}

} // namespace veluna
