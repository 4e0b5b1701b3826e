#pragma once

// The file operations of the script manager and the script editor on the scripts folder, with their
// messages. Every operation refuses a name that would leave the folder (see isSafeScriptName). The windows
// call these and keep their lists in step with the results.

#include "ScriptEditorModel.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace veluna {

class LanguageText;
class UserNotifier;

class ScriptFolder {
public:
    ScriptFolder(const std::filesystem::path& dataFolder, const LanguageText& texts, UserNotifier& notifier);

    const std::filesystem::path& folder() const { return folder_; }

    // The names of the files in the folder, in the order the folder listing gives them; none when the
    // folder does not exist.
    std::vector<std::string> list() const;

    // New (copyFrom empty) and Copy: the folder is created when missing, an existing name is refused with
    // language entry 135, the file is created empty or with the lines of copyFrom. False when nothing was
    // created; the message has been shown.
    bool create(const std::string& name, const std::string& copyFrom = {});
    // Where a new name goes in the manager's list: before the first name that is not smaller.
    static std::size_t insertPosition(const std::vector<std::string>& names, const std::string& name);

    // Delete: asks language entry 136 first; false when declined or when the file could not be deleted
    // (language entry 319).
    bool remove(const std::string& name);

    // The editor's loading (language entry 323 on failure) and saving (language entry 320).
    std::optional<ScriptEditorModel> loadForEdit(const std::string& name);
    bool save(const std::string& name, const ScriptEditorModel& model);
    // The editor window's title: entry 137 and " [" cut to 32 characters, the name and "]".
    std::string editorTitle(const std::string& name) const;

    // A script of that name is in the folder.
    bool exists(const std::string& name) const;

    // The text of a script, for the runner; nothing when the name is unsafe or the file cannot be read.
    std::optional<std::string> read(const std::string& name) const;

private:
    void error(int line, const std::string& name = {});

    std::filesystem::path folder_;
    const LanguageText& texts_;
    UserNotifier& notifier_;
};

// Language entry `line` with its "%s" replaced by value.
std::string withValue(const std::string& text, const std::string& value);

} // namespace veluna
