#pragma once

// OK in the options dialog: the sixteen option groups taken from the form in their fixed order, each with its
// checks, what must take effect at once, and its values written to the store. The window shows the outcome:
// a page brought forward, the dialog kept open, the texts of a new language.
//
// Each group takes from the form exactly the values its writer stores and nothing else: the live settings
// also hold what the dialog does not own (the window placement, the lists in memory, the spelling folder).

#include "OptionsForm.h"

#include <optional>
#include <string>

namespace veluna {

class Engine;

struct OptionsOutcome {
    // A DXCC link names an unknown prefix: the dialog stays open (Cancel included) until OK succeeds.
    bool closeBlocked = false;
    // The page of the last failed check, to bring forward.
    std::optional<OptionsPageId> showPage;
    // With closeBlocked: the row of form.dxccLinkRows whose prefix cell is selected.
    int linkRow = -1;
    // The language changed and its file was read into the texts: every window re-captions.
    bool languageChanged = false;
    // The language file could not be read: the run ends at once with this text (it has been shown). The
    // groups after the general one were not taken.
    std::optional<std::string> fatal;
};

class OptionsConfirmation {
public:
    explicit OptionsConfirmation(Engine& engine) : engine_(engine) {}

    OptionsOutcome confirm(const OptionsForm& form);

private:
    void confirmStation(const OptionsForm& form, OptionsOutcome& outcome);
    void confirmSerialPort(const OptionsForm& form);
    void confirmTncCommands(const OptionsForm& form);
    void confirmDxccAlarms(const OptionsForm& form);
    void confirmSound(const OptionsForm& form);
    void confirmSpotsAndFilters(const OptionsForm& form);
    void confirmCallLists(const OptionsForm& form, OptionsOutcome& outcome);
    void confirmChatGroups(const OptionsForm& form);
    void confirmIota(const OptionsForm& form);
    void confirmShortcuts(const OptionsForm& form);
    void confirmScripts(const OptionsForm& form);
    // False when the run cannot go on (outcome.fatal).
    bool confirmGeneral(const OptionsForm& form, OptionsOutcome& outcome);
    void confirmColors(const OptionsForm& form);
    void confirmFonts(const OptionsForm& form);
    void confirmLotw(const OptionsForm& form);
    void confirmRadios(const OptionsForm& form, OptionsOutcome& outcome);

    Engine& engine_;
};

} // namespace veluna
