#pragma once

// An engine on the data folder and store of every engine test, started as the window starts it, and the
// options form as the dialog fills it from the settings: the tests change what the operator would change and
// press OK.

#include "Engine.h"
#include "EngineFolder.h"
#include "LanguageList.h"
#include "OptionsConfirmation.h"
#include "RecordingNotifier.h"
#include "SettingsExport.h"
#include "SettingsStore.h"
#include "StationPositionText.h"
#include "TempDir.h"
#include "TextUtil.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>

namespace veluna::testing {

class OptionsConfirmationRig : public EngineFolder {
public:
    RecordingNotifier notifier;
    TerminalHooks terminalHooks;
    PipelineHooks pipelineHooks;
    std::unique_ptr<Engine> engine;

    // The engine goes before the hooks it reports to.
    ~OptionsConfirmationRig() {
        if (engine)
            engine->shutdown();
    }

    // With connections, connection 1 is prepared by its interface as in the window's run.
    void start(bool connections = false) {
        EngineOptions o = engineOptions();
        o.connections = connections;
        engine = std::make_unique<Engine>(o, notifier, terminalHooks, pipelineHooks);
        const auto fatal = engine->startUp();
        ASSERT_FALSE(fatal.has_value()) << *fatal;
    }

    TSettings& settings() { return engine->settings(); }

    // The form as the dialog holds it when it is shown and nothing has been typed yet.
    OptionsForm form() {
        const TSettings& s = settings();
        OptionsForm f;
        f.values = s;
        const StationPositionText position = StationPositionText::fromPosition(s.MyLat, s.MyLong);
        f.latitudeText = position.latitude;
        f.south = position.south;
        f.longitudeText = position.longitude;
        f.west = position.west;
        f.comPortItem = "COM" + std::to_string(s.COMPortNr);
        f.comPortCount = 1;
        f.dxccLinkRows.assign(kMaxListCalls, {});
        for (std::size_t i = 0; i < s.DxccLinks.size(); ++i)
            f.dxccLinkRows[i] = {trim(s.DxccLinks[i].Call), trim(s.DxccLinks[i].Prefix)};
        f.seekCallRows.assign(kMaxListCalls, "");
        std::copy(s.SeekCalls.begin(), s.SeekCalls.end(), f.seekCallRows.begin());
        f.noAlarmCallRows.assign(kMaxListCalls, "");
        std::copy(s.NoAlarmCalls.begin(), s.NoAlarmCalls.end(), f.noAlarmCallRows.begin());
        std::copy(s.ChatGroupList.begin(), s.ChatGroupList.end(), f.chatFields.begin());
        const LanguageList languages = FillLanguageList(engine->dataFolder(), s.Language);
        if (languages.selected >= 0)
            f.languageItem = languages.items[static_cast<std::size_t>(languages.selected)];
        f.autoConnectEnabled = !s.QuickConnect.empty();
        return f;
    }

    OptionsOutcome confirm(const OptionsForm& form) { return OptionsConfirmation(*engine).confirm(form); }

    // Every value of the store as the settings export writes it, by name.
    std::map<std::string, std::string> storeLines() {
        const auto file = dir / "export.reg";
        SettingsStore store(storeFile());
        EXPECT_TRUE(exportSettings(store, file, RegForm::Regedit4).ok);
        std::map<std::string, std::string> values;
        std::istringstream lines(readBytes(file));
        std::string line;
        while (std::getline(lines, line)) {
            const auto close = line.find("\"=");
            if (line.rfind('"', 0) == 0 && close != std::string::npos)
                values[line.substr(1, close - 1)] = trimRight(line.substr(close + 2));
        }
        return values;
    }

    // A key on the store for reading; it holds the store until it goes, so keep it no longer than a read.
    std::unique_ptr<SettingsKey> storeKey() { return SettingsStore(storeFile()).open(false); }

    // A language file of the 340 entries prefix + " " + number.
    void writeLanguageFile(const std::string& code, const std::string& prefix, int entries = 340) {
        std::string content = "# test texts\r\n";
        for (int n = 1; n <= entries; ++n)
            content += prefix + " " + std::to_string(n) + "\r\n";
        writeBytes(dir / ("VLNMSG83." + code), content);
    }
};

} // namespace veluna::testing
