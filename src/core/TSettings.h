#pragma once

// The one in-memory option set of a run. Every field starts at its built-in value, which is also the default
// that the settings loader writes for a value missing from the store; bit-set values are held decoded.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace veluna {

struct TDxccLink {
    std::string Call;   // 12 bytes, upper case, blank-padded
    std::string Prefix; // 4 bytes, upper case, blank-padded
};

// Text and background colours, 0x00BBGGRR. The store names are the field names.
struct TColors {
    std::int32_t ColMon = 0x000000, ColBkMon = 0xF0F1FF;
    std::int32_t ColMon2 = 0x000000, ColBkMon2 = 0xF2FFFF;
    std::int32_t ColMon3 = 0x000000, ColBkMon3 = 0xFFFCEA;
    std::int32_t ColMon4 = 0x000000, ColBkMon4 = 0xEBFFEA;
    std::int32_t ColDX = 0x000000, ColBkDX = 0xFFFFFF;
    std::int32_t ColLOTW = 0x000000, ColBkLOTW = 0xFFE8E8;
    std::int32_t ColAlarm = 0x000000, ColBkAlarm = 0xFFFFFF;
    std::int32_t ColDXCCW = 0xFFFFFF, ColBkDXCCW = 0x0080FF;
    std::int32_t ColDXCCM = 0xFFFFFF, ColBkDXCCM = 0x0000FF;
    std::int32_t ColDXCCnew = 0x00FFFF, ColBkDXCCnew = 0x800080;
    std::int32_t ColLOTWW = 0x000000, ColBkLOTWW = 0x0EE7C6;
    std::int32_t ColLOTWM = 0x000000, ColBkLOTWM = 0x00FFFF;
    std::int32_t ColLOTWnew = 0x00FFFF, ColBkLOTWnew = 0xFF0080;
    std::int32_t ColIOTAW = 0x800000, ColBkIOTAW = 0xFFFF00;
    std::int32_t ColIOTAM = 0xFFFF00, ColBkIOTAM = 0xFF0000;
    std::int32_t ColSeekCall = 0x80FFFF, ColBkSeekCall = 0x000000;
    std::int32_t ColWWV = 0x008000, ColBkWWV = 0xF0F1FF;
    std::int32_t ColAnn = 0xFF0000, ColBkAnn = 0xFFFFFF;
    std::int32_t ColChat = 0xFF0000, ColBkChat = 0xFFFFFF;
    std::int32_t ColTalk = 0x800000, ColBkTalk = 0x00FF00;
    std::int32_t ColEcho = 0x0000FF, ColBkEcho = 0xFFFFFF;
    std::int32_t ColTX = 0x000000;
    std::int32_t ColShow = 0x000000, ColBkShow = 0xFFFFFF;
    std::int32_t ColSearchRes = 0x000000, ColBkSearchRes = 0xFFFFFF;
    std::int32_t ColDXCC = 0x000000, ColBkDXCC = 0xFFFF00;
    std::int32_t ColDXCCmodif = 0x000000, ColBkDXCCmodif = 0x0000FF;
    std::int32_t ColDXCCfocus = 0x000000, ColBkDXCCfocus = 0x00FFFF;
    std::int32_t ColDXCCedit = 0x000000, ColBkDXCCedit = 0x008000;
    std::int32_t ColDXCCstat = 0x000000, ColBkDXCCstat = 0x80FF80;
    std::int32_t ColDXCClist = 0x000000, ColBkDXCClist = 0x80FFFF;
    std::int32_t ColConn = 0x027D2B;
};

// Line kinds that may be drawn on their window's own background (the ColBkTrans flags).
enum TTransparentKind {
    tkDxccWorked,
    tkDxccMissing,
    tkDxccNew,
    tkLotwWorked,
    tkLotwMissing,
    tkLotwNew,
    tkIotaWorked,
    tkIotaMissing,
    tkSeekCall,
    tkWwv,
    tkAnnouncement,
    tkChat,
    tkTalk,
    tkEcho,
    kTransparentKinds
};

struct TFontSetting {
    std::string Name = "Fixedsys";
    std::int32_t Size = 9;
    bool Bold = false;
    bool Italic = false;
};

// One transceiver of the CAT link; radio 2 uses the same store names with "2" appended.
struct TCatRadio {
    std::int32_t CATport = 2;
    std::int32_t CATBaudIndex = 2; // 4800 baud
    std::int32_t CATStopBitsIndex = 1;
    bool CATDtrHigh = false;
    bool CATRtsHigh = false;
    std::int32_t CATTxvr = 0;
    std::int32_t CATciv = 0;
    std::int32_t CATminBand = 0;
    std::int32_t CATmaxBand = 10;
    double CATminMHz = 0;
    double CATmaxMHz = 30;
    // Where Hamlib's rigctld serves the radio of the rigctld type (CATRigctldHost, CATRigctldPort).
    std::string CATRigctldHost = "127.0.0.1";
    std::int32_t CATRigctldPort = 4532;
};

// The interface of connection 1 (Interface).
constexpr std::int32_t kInterfaceSerial = 0;
constexpr std::int32_t kInterfacePacketEngine = 1;
constexpr std::int32_t kInterfaceTelnet = 2;

constexpr int kHfBands = 11; // 1.8, 3.5, 7, 10, 14, 18, 21, 24, 28 MHz, 136 kHz, 5 MHz
constexpr int kVhfBands = 9; // 50, 144, 430, 1200 MHz, GHz, SAT, 70, 220, 900 MHz
constexpr int kModes = 3;    // CW, SSB, digital
constexpr int kMaxListCalls = 100;
constexpr int kMaxChatGroups = 10;

struct TSettings {
    // Window and general
    std::int32_t MainFormWidth = 686;
    std::int32_t MainFormLeft = 0;
    std::int32_t MainFormHeight = 541;
    std::int32_t MainFormTop = 0;
    std::int32_t TelnetTopRow = 1;
    std::int32_t TelnetRow = 1;
    std::int32_t StartMode = 0;
    bool DisplayLocalTime = true;
    std::int32_t MaxLineLength = 83;
    std::int32_t MaxLinesMonitor = 1000;
    std::int32_t MaxLinesDX = 1000;
    std::int32_t MaxLinesAlarm = 200;
    std::int32_t MaxLinesLOTW = 200;
    std::int16_t PrLen = 56;
    bool Echo = true;
    bool WarningOnExit = true;
    std::string Language = "ENU"; // 3 bytes
    std::array<std::string, 16> CustomColors = {
        "ColorA=FFFFFFFF", "ColorB=FFFFFFFF", "ColorC=FFFFFFFF", "ColorD=FFFFFFFF",
        "ColorE=FFFFFFFF", "ColorF=FFFFFFFF", "ColorG=FFFFFFFF", "ColorH=FFFFFFFF",
        "ColorI=FFFFFFFF", "ColorJ=FFFFFFFF", "ColorK=FFFFFFFF", "ColorL=FFFFFFFF",
        "ColorM=FFFFFFFF", "ColorN=FFFFFFFF", "ColorO=FFFFFFFF", "ColorP=FFFFFFFF"};

    // Station
    std::string MyCall = "NOCALL"; // 15 bytes
    double MyLat = 46.2;
    double MyLong = 6.1;
    double MyLatRad = 46.2 * 3.1415926535897932385 / 180;
    double MyLongRad = 6.1 * 3.1415926535897932385 / 180;

    // Connections
    std::int32_t Interface = 0; // 0 serial TNC, 1 packet engine, 2 telnet
    std::int32_t COMPortNr = 1;
    std::int32_t SerialBaudIndex = 3;
    std::int32_t SerialFlowIndex = 3;
    std::int32_t SerialDataBitsIndex = 1;
    std::int32_t SerialStopBitsIndex = 0;
    std::int32_t SerialParityIndex = 0;
    std::string TNCINI;
    std::string TNCEXI;
    std::string Password = "NWVRLXTBLA";
    std::string Password2 = "LUORWKJLPL9";
    std::string QuickConnect; // 80 bytes
    bool AutoConnect = false;
    bool AutoReconnect = true;
    std::int32_t MaxInactivity = 15;
    std::int32_t ScriptRXtimer = 10;
    std::array<std::string, 9> Shortcut = {"SH/DX", "SH/WWV"}; // Shortcut1 .. Shortcut9, 80 bytes each
    std::string VELUNAsite = "veluna.invalid"; // no update server yet: a name that never resolves
    // Where Tools > Update country file from the Internet fetches the public country file (cty.dat).
    std::string CountryFileAddress = "https://www.country-files.com/cty/cty.dat";

    // Spot filtering and windows
    bool DXCC = true;
    std::array<bool, kModes> AcceptMode = {true, true, true};
    std::array<bool, kHfBands> AcceptBandHF = {true, true, true, true, true, true,
                                               true, true, true, true, true};
    std::array<bool, kVhfBands> AcceptBandVHF = {true, true, true, true, true, true, true, true, true};
    std::array<bool, 41> RejectZone = {}; // index 1..40
    bool AnyZoneRejected = false;
    bool RejectSelfSpots = false;
    bool RTTYnoQRG = true;
    std::int32_t DeltaTime = 0;
    bool ShowDX = true, ShowWWV = true, ShowANN = true, ShowTalk = true, ShowChat = true;
    bool AlarmWWV = false, AlarmTalk = true;
    bool ArchiveDX = true, ArchiveWWV = true, ArchiveANN = true, ArchiveChat = true, ArchiveTalk = true;
    bool IOTA = true;
    std::array<std::int32_t, 7> IotaLast = {189, 117, 21, 198, 245, 295, 98}; // EU AF AN AS NA OC SA
    bool LotwSearch = true, LotwPortable = false, LotwAlarms = false;
    std::vector<TDxccLink> DxccLinks;
    std::vector<std::string> SeekCalls;     // 12 bytes each
    std::vector<std::string> NoAlarmCalls;  // 12 bytes each
    std::vector<std::string> ChatGroupList; // upper case, unpadded

    // Alarms and announcements
    bool Sound = true;
    bool NoNightSound = false;
    std::int32_t StartSilence = 0, StopSilence = 0; // minutes after 00:00 UTC
    double SilenceStart = 0, SilenceStop = 0;       // the same as fractions of a day
    std::int32_t AlarmLevel = 3;
    bool AlarmOnBand = true, AlarmOnMode = true;
    bool InitialBeep = true;
    std::int32_t DeltaTimeRptAlarms = 0;
    std::array<bool, kModes> BeepMode = {true, true, false};
    std::array<bool, kHfBands> BeepBandHF = {true, true, true, true, true, true,
                                             true, true, true, true, true};
    std::array<bool, kVhfBands> BeepBandVHF = {true, true, true, true, true, true, true, true, true};
    bool CwSpelling = true;
    std::int32_t CwSpeedLpm = 140;
    std::int32_t CwPitchHz = 900;
    std::int32_t CwUnitMs = 45;
    bool CwWavSpelling = false;
    bool SpeechSpelling = false;
    bool SpeakFullCall = false;
    bool SpeakFrequency = false;
    std::string SpeechVoice = "ENUM"; // 4 bytes
    std::string WavFolder;

    // Colours
    TColors Colors;
    std::array<bool, kTransparentKinds> BkTransparent = {false, false, false, false, false, false, false,
                                                         false, false, true,  true,  true,  false, true};
    std::int32_t ColBkDXCCshade = 0;
    std::int32_t ColBkStatShade = 0;

    // Fonts
    TFontSetting FontRX;
    TFontSetting FontTX;

    // Transceiver control
    std::array<TCatRadio, 2> Cat = {TCatRadio{}, TCatRadio{3, 2, 1, false, false, 0, 0, 11, 15, 50, 450}};
};

} // namespace veluna
