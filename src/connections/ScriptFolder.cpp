/*
 * File operations of the script manager and editor on the scripts folder. Every failure shows a
 * language entry through error(), with the name put in for "%s". create, remove, read, exists and
 * save check the name with isSafeScriptName; loadForEdit does so through read. The editor's text
 * is converted by ScriptEditorModel.
 */
#include "ScriptFolder.h"

#include "AtomicFile.h"
#include "LanguageText.h"
#include "ScriptFile.h"
#include "TextUtil.h"
#include "UserNotifier.h"
#include "WholeFile.h"

namespace veluna {

std::string withValue(const std::string& text, const std::string& value) {
    std::string s = text;
    // Only the first "%s" is replaced; text without one comes back unchanged.
    const std::size_t at = s.find("%s");
    if (at != std::string::npos)
        s.replace(at, 2, value);
    return s;
}

ScriptFolder::ScriptFolder(const std::filesystem::path& dataFolder, const LanguageText& texts,
                           UserNotifier& notifier)
    : folder_(scriptsFolder(dataFolder)), texts_(texts), notifier_(notifier) {}

void ScriptFolder::error(int line, const std::string& name) {
    notifier_.show(BoxKind::Error, withValue(texts_[line], name));
}

std::vector<std::string> ScriptFolder::list() const {
    std::vector<std::string> names;
    std::error_code ec;
    // An error stops the listing and returns the names found so far; entries that are not regular
    // files are skipped.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec))
            names.push_back(it->path().filename().string());
    }
    return names;
}

bool ScriptFolder::create(const std::string& name, const std::string& copyFrom) {
    if (!isSafeScriptName(name)) {
        error(318);
        return false;
    }
    std::error_code ec;
    // create_directories also makes missing parent folders; a failure shows entry 145.
    if (!std::filesystem::is_directory(folder_, ec)) {
        std::filesystem::create_directories(folder_, ec);
        if (ec) {
            error(145);
            return false;
        }
    }
    if (std::filesystem::exists(folder_ / name, ec)) {
        error(135);
        return false;
    }
    std::string content;
    if (!copyFrom.empty()) {
        // A copy source that cannot be read gives an empty new file rather than a failure. Lines
        // that are read are rewritten with CR LF line ends.
        const auto source = read(copyFrom);
        if (source) {
            for (const std::string& line : splitLines(*source))
                content += line + "\r\n";
        }
    }
    std::string why;
    // The reason from the write is not shown; entry 318 is shown in its place.
    if (!writeFileAtomically(folder_ / name, content, &why)) {
        error(318);
        return false;
    }
    return true;
}

std::size_t ScriptFolder::insertPosition(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Compares with std::string's byte order, so it is case-sensitive: for {"a", "c"} the name
        // "b" goes at 1, and "B" goes at 0.
        if (!(names[i] < name))
            return i;
    }
    return names.size();
}

bool ScriptFolder::remove(const std::string& name) {
    // The question comes before the name check, so an unsafe name is asked about and then refused
    // with entry 319.
    if (!notifier_.ask(BoxKind::Question, withValue(texts_[136], name)))
        return false;
    std::error_code ec;
    // remove returns false when nothing of that name existed, so that case also shows entry 319.
    if (!isSafeScriptName(name) || !std::filesystem::remove(folder_ / name, ec) || ec) {
        error(319);
        return false;
    }
    return true;
}

bool ScriptFolder::exists(const std::string& name) const {
    std::error_code ec;
    // A status error reads as "not there".
    return isSafeScriptName(name) && std::filesystem::is_regular_file(folder_ / name, ec);
}

std::optional<std::string> ScriptFolder::read(const std::string& name) const {
    if (!isSafeScriptName(name))
        return std::nullopt;
    return readWholeFile(folder_ / name);
}

std::optional<ScriptEditorModel> ScriptFolder::loadForEdit(const std::string& name) {
    const auto text = read(name);
    if (!text) {
        error(323);
        return std::nullopt;
    }
    // Once the text has been read, loading cannot fail.
    return ScriptEditorModel::load(*text);
}

bool ScriptFolder::save(const std::string& name, const ScriptEditorModel& model) {
    std::string why;
    if (!isSafeScriptName(name) || !writeFileAtomically(folder_ / name, model.save(), &why)) {
        error(320);
        return false;
    }
    return true;
}

std::string ScriptFolder::editorTitle(const std::string& name) const {
    // The cut applies only to the entry and " [", so the name itself is never shortened.
    return cut(texts_[137] + " [", 32) + name + "]";
}

} // namespace veluna
