#pragma once

// Reading the settings store into TSettings at start-up. A value that is missing or unreadable takes its
// default, and the default is written in the same pass.

#include "TSettings.h"

#include <filesystem>

namespace veluna {

class SettingsStore;

struct LoadEnvironment {
    std::filesystem::path dataFolder = ".";
    int screenWidth = 1920;
    int screenHeight = 1080;
    int systemLanguageId = 0x09;
    // Older consumer systems kept fewer lines by default.
    bool legacyConsumerPlatform = false;
};

// Fills every field of settings. When the store cannot be opened, settings keeps what it holds (the built-in
// values of a fresh TSettings). Never fails outward.
void LoadSettings(SettingsStore& store, TSettings& settings, const LoadEnvironment& env);

// The list values, read again and parsed into settings.
void LoadDxccLinks(SettingsStore& store, TSettings& settings);
void LoadSeekCalls(SettingsStore& store, TSettings& settings);
void LoadNoAlarmCalls(SettingsStore& store, TSettings& settings);
void LoadChatGroups(SettingsStore& store, TSettings& settings);

} // namespace veluna
