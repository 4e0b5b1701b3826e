/*
 * Fills a TSettings from the settings store in one pass over an opened key. Each missing number is
 * written back as its default, so the store gains those values on first load. Reader wraps the key
 * with that read-or-default rule. The load helpers cover groups whose defaults depend on the
 * environment (screen size, data folder, system language) or on values read earlier, and firstRun
 * seeds a store that lacks COMPortSettings. The four list values are read apart, each through its
 * own open of the store.
 */
#include "SettingsLoader.h"

#include "FolderEntry.h"
#include "LanguageCode.h"
#include "SettingsCodec.h"
#include "SettingsLists.h"
#include "SettingsStore.h"
#include "TextUtil.h"
#include "WholeFile.h"

namespace veluna {

namespace {

// One pass over the open key with the read-or-default rule.
class Reader {
public:
    explicit Reader(SettingsKey& key) : key_(key) {}

    // Read-or-default: a missing or unreadable value is written as def and def is returned; the
    // result of that write is ignored here.
    std::int32_t integer(const std::string& name, std::int32_t def) {
        if (auto v = key_.readInteger(name))
            return *v;
        key_.writeInteger(name, def);
        return def;
    }
    bool boolean(const std::string& name, bool def) {
        if (auto v = key_.readBool(name))
            return *v;
        key_.writeBool(name, def);
        return def;
    }
    double real(const std::string& name, double def) {
        if (auto v = key_.readDouble(name))
            return *v;
        key_.writeDouble(name, def);
        return def;
    }
    // Strings are read as they are: absent or unreadable reads as empty, and nothing is written.
    std::string text(const std::string& name) { return key_.readString(name).value_or(std::string()); }

    SettingsKey& key() { return key_; }

private:
    SettingsKey& key_;
};

// Only a readable regular file counts: a FIFO in its place must not stop the start-up.
bool languageFileExists(const std::filesystem::path& dataFolder, const std::string& code) {
    return probeDataFile(dataFolder / languageFileName(code)) == DataFileState::Readable;
}

// Width and height are read before left and top because the centred defaults use them: a screen
// 1920 wide and a width of 686 give left (1920 - 686) / 2 = 617.
void loadWindow(Reader& r, TSettings& s, const LoadEnvironment& env) {
    s.MainFormWidth = r.integer("MainFormWidth", 686);
    s.MainFormLeft = r.integer("MainFormLeft", (env.screenWidth - s.MainFormWidth) / 2);
    s.MainFormHeight = r.integer("MainFormHeight", 541);
    s.MainFormTop = r.integer("MainFormTop", (env.screenHeight - s.MainFormHeight) / 2);
    s.TelnetTopRow = r.integer("TelnetTopRow", 1);
    s.TelnetRow = r.integer("TelnetRow", 1);
}

// A store without COMPortSettings has never been used: it gets the first-run values. A value that is
// already there (a store filled by a settings import, say) is kept rather than overwritten.
void firstRun(SettingsKey& key) {
    const TSettings defaults;
    const auto seed = [&key](const std::string& name, const std::string& value) {
        if (!key.valueExists(name))
            key.writeString(name, value);
    };
    // Written unconditionally, since LoadSettings tests for this value; after this the store no
    // longer counts as unused.
    key.writeInteger("COMPortSettings", codec::encodeComPortSettings(defaults));
    for (const char* list : {"DXCClink", "SeekCall", "CallNoAlarms", "ChatGroups"})
        seed(list, "");
    seed("MyCall", defaults.MyCall);
    seed("IOTALast", codec::encodeIotaLast(defaults.IotaLast));
    for (std::size_t i = 0; i < defaults.Shortcut.size(); ++i)
        seed("Shortcut" + std::to_string(i + 1), defaults.Shortcut[i]);
    seed("Password", defaults.Password);
    seed("Password2", defaults.Password2);
    seed("TNCINI", "");
    seed("TNCEXI", "");
    // A new store starts with connection 1 on telnet: a serial TNC is what few stations still have, and
    // the TNC start lines must not go to whatever device sits on the machine's first serial port.
    if (!key.valueExists("Interface"))
        key.writeInteger("Interface", kInterfaceTelnet);
}

// KeyingWAV bit 0 asks for WAV CW, which is kept only when a cw folder exists under sounds. Speech
// defaults to on unless CW spelling was already chosen, and it falls back to CW when no folder
// matches the voice. The last steps make speech override both CW modes and WAV CW override plain
// CW.
void loadSpelling(Reader& r, TSettings& s, const LoadEnvironment& env) {
    const TSettings d;
    codec::decodeKeying(r.integer("Keying", codec::encodeKeying(d)), s);
    s.CwWavSpelling = r.integer("KeyingWAV", 0) & 1;
    const auto sounds = env.dataFolder / "sounds";
    if (s.CwWavSpelling) {
        if (!findEntryNoCase(sounds, "cw", EntryKind::Folder).empty()) {
            s.WavFolder = "CW";
        } else {
            s.CwWavSpelling = false;
            s.CwSpelling = true;
        }
    }
    codec::decodeSpeech(r.integer("Speech", s.CwSpelling ? 0 : 1), s);
    // Up to four bytes; an absent or empty value becomes ENUM and is written back.
    auto voice = r.key().readBytes("LanguageWAV", 4);
    if (!voice || voice->empty()) {
        voice = "ENUM";
        r.key().writeBytes("LanguageWAV", *voice);
    }
    s.SpeechVoice = *voice;
    if (s.SpeechSpelling) {
        s.WavFolder = s.SpeechVoice;
        if (findEntryNoCase(sounds, s.SpeechVoice, EntryKind::Folder).empty()) {
            s.SpeechSpelling = false;
            s.CwSpelling = true;
        }
    }
    if (s.SpeechSpelling) {
        s.CwSpelling = false;
        s.CwWavSpelling = false;
    }
    if (s.CwWavSpelling)
        s.CwSpelling = false;
}

// A stored code of up to three bytes wins, and is replaced and rewritten when
// replaceLegacyLanguage maps it. Otherwise the system language's default is used if its language
// file is readable, or ENU if not, and the choice is stored.
void loadLanguage(SettingsKey& key, TSettings& s, const LoadEnvironment& env) {
    auto code = key.readBytes("Language", 3);
    if (code && !code->empty()) {
        if (auto replacement = replaceLegacyLanguage(*code)) {
            key.writeBytes("Language", *replacement);
            code = replacement;
        }
        s.Language = *code;
        return;
    }
    std::string chosen = ChooseDefaultLanguage(env.systemLanguageId);
    if (!languageFileExists(env.dataFolder, chosen))
        chosen = "ENU";
    s.Language = chosen;
    key.writeBytes("Language", chosen);
}

void loadColors(Reader& r, TSettings& s) {
    const TColors defaults;
    // These backgrounds were added later; an older text colour equal to the new background is made readable.
    struct Pair {
        const char* background;
        std::int32_t TColors::*text;
    };
    static const Pair kLateBackgrounds[] = {{"ColBkDXCCW", &TColors::ColDXCCW},
                                            {"ColBkDXCCM", &TColors::ColDXCCM},
                                            {"ColBkDXCCnew", &TColors::ColDXCCnew}};
    for (const auto& c : codec::colorValues()) {
        const std::int32_t def = defaults.*c.field;
        const Pair* late = nullptr;
        for (const auto& p : kLateBackgrounds)
            if (std::string_view(p.background) == c.name)
                late = &p;
        // A missing late background is stored as its default. If the text colour then held in s
        // equals that background, the text colour is set back to its own default.
        if (late && !r.key().readInteger(c.name)) {
            // Only the background is written; the text colour is corrected in memory.
            r.key().writeInteger(c.name, def);
            s.Colors.*c.field = def;
            if (s.Colors.*late->text == def)
                s.Colors.*late->text = defaults.*late->text;
            continue;
        }
        s.Colors.*c.field = r.integer(c.name, def);
    }
}

// A missing size marks the whole font as unset: the font is reset to TFontSetting defaults, and
// size, name and an empty style are written so the text reads below find them. Name and style
// always come from the store afterwards.
void loadFont(Reader& r, TFontSetting& font, const char* suffix) {
    const std::string size = std::string("FontSize") + suffix;
    const std::string name = std::string("FontName") + suffix;
    const std::string style = std::string("FontStyle") + suffix;
    if (auto v = r.key().readInteger(size)) {
        font.Size = *v;
    } else {
        font = TFontSetting{};
        r.key().writeInteger(size, font.Size);
        r.key().writeString(name, font.Name);
        r.key().writeString(style, "");
    }
    font.Name = r.text(name);
    codec::decodeFontStyle(r.text(style), font);
}

void loadCat(Reader& r, TSettings& s) {
    const TSettings d;
    // Two radios, with names built by catName; each MHz limit is derived from the band index just
    // read. The rigctld host is written only when absent, because text() never writes a default.
    for (int radio = 0; radio < 2; ++radio) {
        TCatRadio& c = s.Cat[static_cast<std::size_t>(radio)];
        const TCatRadio& def = d.Cat[static_cast<std::size_t>(radio)];
        c.CATport = r.integer(codec::catName("CATport", radio), def.CATport);
        codec::decodeCatPortSettings(
            r.integer(codec::catName("CATPortSettings", radio), codec::encodeCatPortSettings(def)), c);
        c.CATTxvr = r.integer(codec::catName("CATTxvr", radio), def.CATTxvr);
        c.CATciv = r.integer(codec::catName("CATciv", radio), def.CATciv);
        c.CATminBand = r.integer(codec::catName("CATminBand", radio), def.CATminBand);
        c.CATminMHz = codec::catMinMHz(c.CATminBand);
        c.CATmaxBand = r.integer(codec::catName("CATmaxBand", radio), def.CATmaxBand);
        c.CATmaxMHz = codec::catMaxMHz(c.CATmaxBand);
        const std::string host = codec::catName("CATRigctldHost", radio);
        if (!r.key().valueExists(host))
            r.key().writeString(host, def.CATRigctldHost);
        c.CATRigctldHost = r.text(host);
        c.CATRigctldPort = r.integer(codec::catName("CATRigctldPort", radio), def.CATRigctldPort);
    }
}

} // namespace

// When the store cannot be opened, s is left as it was.
void LoadSettings(SettingsStore& store, TSettings& s, const LoadEnvironment& env) {
    auto key = store.open(true);
    if (!key)
        return;
    Reader r(*key);
    const TSettings d;

    loadWindow(r, s, env);

    // A missing COMPortSettings means a store never used. firstRun seeds it, and the defaults are
    // decoded in place of the missing value.
    auto comPort = key->readInteger("COMPortSettings");
    if (!comPort) {
        firstRun(*key);
        comPort = codec::encodeComPortSettings(d);
    }
    codec::decodeComPortSettings(*comPort, s);

    // Read after firstRun, so a new store yields the telnet interface that firstRun wrote rather
    // than d.Interface.
    s.Interface = r.integer("Interface", d.Interface);
    s.COMPortNr = r.integer("COMPortNr", d.COMPortNr);
    s.TNCINI = r.text("TNCINI");
    s.TNCEXI = r.text("TNCEXI");
    // Several of these settings keep only the low byte, so a stored 257 reads as 1.
    s.DXCC = r.integer("DXCC", 1) & 0xFF;
    codec::decodeRejectModes(r.integer("RejectModes", codec::encodeRejectModes(d)), s);
    codec::decodeFlags(r.integer("RejectBandsHF", codec::encodeFlags(d.AcceptBandHF)), s.AcceptBandHF);
    codec::decodeFlags(r.integer("RejectBandsVHF", codec::encodeFlags(d.AcceptBandVHF)), s.AcceptBandVHF);
    codec::decodeNoBeepModes(r.integer("NoBeepModes", codec::encodeNoBeepModes(d)), s);
    codec::decodeFlags(r.integer("NoBeepBandsHF", codec::encodeFlags(d.BeepBandHF)), s.BeepBandHF);
    codec::decodeFlags(r.integer("NoBeepBandsVHF", codec::encodeFlags(d.BeepBandVHF)), s.BeepBandVHF);
    s.Sound = r.integer("Sound", 1) & 0xFF;
    s.NoNightSound = r.integer("NoNightSound", 0) & 0xFF;
    s.StartSilence = r.integer("StartSilence", 0);
    // Minutes since midnight become a fraction of a day; 360 gives 0.25.
    s.SilenceStart = s.StartSilence / 1440.0;
    s.StopSilence = r.integer("StopSilence", 0);
    s.SilenceStop = s.StopSilence / 1440.0;
    codec::decodeBeep(r.integer("Beep", codec::encodeBeep(d)), s);
    s.AlarmLevel = r.integer("AlarmLevel", d.AlarmLevel) & 0xFF;
    s.InitialBeep = r.integer("InitialBeep", 1) & 0xFF;
    s.DeltaTimeRptAlarms = r.integer("DeltaTimeRptAlarms", d.DeltaTimeRptAlarms);

    loadSpelling(r, s, env);

    codec::decodeWantedSpots(r.integer("WantedSpots", codec::encodeWantedSpots(d)), s);
    codec::decodeWantedSpotsAlarm(r.integer("WantedSpotsAlarm", codec::encodeWantedSpotsAlarm(d)), s);
    codec::decodeDisk(r.integer("Disk", codec::encodeDisk(d)), s);
    s.DeltaTime = r.integer("DeltaTime", d.DeltaTime);
    s.RejectSelfSpots = r.integer("RejectSelfSpots", 0) & 0xFF;
    s.RTTYnoQRG = r.integer("RTTYnoQRG", 1) & 0xFF;
    const char* zoneNames[] = {"RejectFromZoneA", "RejectFromZoneB", "RejectFromZoneC", "RejectFromZoneD"};
    // Four reject-zone blocks, each defaulting to 0; AnyZoneRejected is computed once all four are
    // in.
    for (int block = 0; block < 4; ++block)
        codec::decodeRejectZone(block, r.integer(zoneNames[block], 0), s);
    s.AnyZoneRejected = codec::anyZoneRejected(s);

    // Strings are read without writing defaults; the callsign is cut to 15 bytes.
    s.MyCall = cut(r.text("MyCall"), 15);
    s.MyLat = r.real("MyLat", d.MyLat);
    s.MyLong = r.real("MyLong", d.MyLong);
    codec::computeStationRadians(s);

    s.IOTA = r.integer("IOTA", 1) & 0xFF;
    // When decodeIotaLast returns true, its re-encoded form is written back to the store.
    if (codec::decodeIotaLast(r.text("IOTALast"), s.IotaLast))
        key->writeString("IOTALast", codec::encodeIotaLast(s.IotaLast));

    for (std::size_t i = 0; i < s.Shortcut.size(); ++i)
        s.Shortcut[i] = cut(r.text("Shortcut" + std::to_string(i + 1)), 80);
    s.QuickConnect = cut(r.text("QuickConnect"), 80);
    s.AutoConnect = r.boolean("AutoConnect", d.AutoConnect);
    s.AutoReconnect = r.boolean("AutoReconnect", d.AutoReconnect);
    s.MaxInactivity = r.integer("MaxInactivity", d.MaxInactivity);
    s.ScriptRXtimer = r.integer("ScriptRXtimer", d.ScriptRXtimer);
    s.Echo = r.boolean("Echo", d.Echo);
    s.WarningOnExit = r.boolean("WarningOnExit", d.WarningOnExit);
    s.MaxLineLength = r.integer("MaxLineLength", d.MaxLineLength);
    s.PrLen = static_cast<std::int16_t>(r.integer("PrLen", d.PrLen));
    s.StartMode = r.integer("StartMode", d.StartMode);
    s.Password = r.text("Password");
    s.Password2 = r.text("Password2");

    loadLanguage(*key, s, env);

    codec::decodeMaxLines(r.integer("MaxLines", env.legacyConsumerPlatform ? 532805 : 533130), s);
    s.DisplayLocalTime = r.boolean("DisplayLocalTime", d.DisplayLocalTime);

    loadColors(r, s);
    s.BkTransparent = {};
    codec::decodeFlags(r.integer("ColBkTrans", codec::encodeFlags(d.BkTransparent)), s.BkTransparent);
    codec::computeDerivedColors(s);

    // Letters follow the index, A for the first. A missing entry gets an all-F colour line, which
    // is also stored.
    for (std::size_t i = 0; i < s.CustomColors.size(); ++i) {
        const std::string letter(1, static_cast<char>('A' + i));
        const std::string name = "CustomColor" + letter;
        if (key->valueExists(name)) {
            s.CustomColors[i] = r.text(name);
        } else {
            s.CustomColors[i] = "Color" + letter + "=FFFFFFFF";
            key->writeString(name, s.CustomColors[i]);
        }
    }

    loadFont(r, s.FontRX, "RX");
    loadFont(r, s.FontTX, "TX");

    codec::decodeLotw(r.integer("LOTW", codec::encodeLotw(d)), s);
    // The site and the country-file address are written only when absent, then read like any
    // string.
    if (!key->valueExists("VELUNAsite"))
        key->writeString("VELUNAsite", d.VELUNAsite);
    s.VELUNAsite = r.text("VELUNAsite");
    if (!key->valueExists("CountryFileAddress"))
        key->writeString("CountryFileAddress", d.CountryFileAddress);
    s.CountryFileAddress = r.text("CountryFileAddress");

    loadCat(r, s);
    // A pass that failed part way (a damaged page, a full disk) keeps nothing; the operator hears why.
    if (!key->close())
        store.notePassFailure(*key);
}

namespace {
// Each list read opens the store on its own. An unopenable store or an absent value gives an empty
// string, which parses to an empty list.
std::string readList(SettingsStore& store, const char* name) {
    auto key = store.open(true);
    if (!key)
        return {};
    return key->readString(name).value_or(std::string());
}
} // namespace

void LoadDxccLinks(SettingsStore& store, TSettings& s) {
    s.DxccLinks = lists::parseDxccLinks(readList(store, "DXCClink"));
}
void LoadSeekCalls(SettingsStore& store, TSettings& s) {
    s.SeekCalls = lists::parseCallList(readList(store, "SeekCall"));
}
void LoadNoAlarmCalls(SettingsStore& store, TSettings& s) {
    s.NoAlarmCalls = lists::parseCallList(readList(store, "CallNoAlarms"));
}
void LoadChatGroups(SettingsStore& store, TSettings& s) {
    s.ChatGroupList = lists::parseChatGroups(readList(store, "ChatGroups"));
}

} // namespace veluna
