#pragma once

// What the tests that start a whole engine begin with: the Qt application, a data folder with the shipped
// files the start-up reads, and in it a settings store that has been used before (no first-run values) for
// the station F5XYZ with connection 1 on telnet. A test writes the values it needs into the store before the
// engine starts.

#include "Engine.h"
#include "SettingsStore.h"
#include "TSettings.h"
#include "TempDir.h"
#include "connections/EventLoopHelpers.h"

#include <filesystem>
#include <string>

namespace veluna::testing {

// The data files of the shipped data folder an engine needs to start, copied into folder.
inline void copyShippedDataFiles(const std::filesystem::path& folder) {
    for (const char* name : {"COUNTRY.DAT", "DXCC.RAW", "IOTA.RAW", "VLNMSG83.ENU"})
        std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / name, folder / name);
}

class EngineFolder {
public:
    TempDir dir;

    EngineFolder() {
        ensureApplication();
        copyShippedDataFiles(dir.path());
        integer("COMPortSettings", 364); // a store that has been used: no first-run values
        text("MyCall", "F5XYZ");
        integer("Interface", kInterfaceTelnet);
    }

    std::filesystem::path storeFile() const { return dir / "settings.sqlite"; }

    void integer(const std::string& name, int value) {
        SettingsStore store(storeFile());
        auto key = store.open(true);
        key->writeInteger(name, value);
        key->close();
    }
    void text(const std::string& name, const std::string& value) {
        SettingsStore store(storeFile());
        auto key = store.open(true);
        key->writeString(name, value);
        key->close();
    }

    // An engine on this data folder and its store; the test adds the clock and the connections it wants.
    EngineOptions engineOptions() const {
        EngineOptions o;
        o.dataFolder = dir.path();
        o.storeFile = storeFile();
        return o;
    }
};

} // namespace veluna::testing
