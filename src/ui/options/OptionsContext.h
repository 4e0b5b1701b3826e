#pragma once

// What the pages of the options dialog read and call: the settings they show, the language texts, the data
// folder (sound folders, language files), the serial ports of the machine, and the dialog-level actions a
// page triggers (the refusal beep, the spelling test, the port conflict check). The dialog owns one and keeps
// it alive as long as its pages.

#include "ByteText.h"
#include "LanguageText.h"
#include "SerialPortChoices.h"
#include "SpellingChoice.h"
#include "TSettings.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

namespace veluna {

struct OptionsForm;

// Which choice the operator just made that may put two devices on one serial port.
enum class PortChoice { TerminalPort, Radio1, Radio2 };

struct OptionsContext {
    const TSettings& settings;
    const LanguageText& texts;
    const ByteText& text;
    std::filesystem::path dataFolder;
    // The machine's serial ports, refreshed each time the controls are filled.
    std::vector<SerialPortChoice> serialPorts;
    // A key refused by a field with a rule of its own (the locator): a 1000 Hz beep of 100 ms.
    std::function<void()> refusalBeep = [] {};
    // The Test button of the spelling page, with the page's current choices.
    std::function<void(const SpellingChoice&)> testSpelling = [](const SpellingChoice&) {};
    // The interface, the terminal-1 port, a radio type or a radio port was chosen: the dialog checks the
    // ports of the terminal page and the CAT page together and warns when one is used twice.
    std::function<void(PortChoice)> portChosen = [](PortChoice) {};

    QString lang(int entry) const { return text.toDisplay(texts[entry]); }
};

} // namespace veluna
