/*
 * Reads a language file's entries, one per line, into a LanguageText, and finds that file or a
 * fallback in the data folder. LineReader splits the bytes into lines, readEntry skips blank and
 * "#" lines and cuts "{" comments, align pads the column titles, and readLanguageEntries stores
 * entries 1..kEntries before deriving the dependent texts. Every failure goes through fatal, which
 * shows an error box and returns a result whose ok stays false.
 */
#include "LanguageFile.h"

#include "LanguageCode.h"
#include "LanguageText.h"
#include "TextUtil.h"
#include "UnreadableFileText.h"
#include "UserNotifier.h"
#include "WholeFile.h"

#include <algorithm>
#include <optional>

namespace veluna {

namespace {

const std::string kMissingLines = "Missing line(s) in the language file, can't start VELUNA";

// Holds a reference to content, which must outlive the reader; a line ends at "\n" with a trailing
// "\r" dropped, and the last line needs no "\n".
class LineReader {
public:
    explicit LineReader(const std::string& content) : content_(content) {}
    bool atEnd() const { return pos_ >= content_.size(); }
    std::string next() {
        std::size_t end = content_.find('\n', pos_);
        if (end == std::string::npos)
            end = content_.size();
        std::string line = content_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }

private:
    const std::string& content_;
    std::size_t pos_ = 0;
};

// One entry; nothing when the file has no entry left.
std::optional<std::string> readEntry(LineReader& in) {
    if (in.atEnd())
        return std::nullopt;
    std::string line = in.next();
    // Blank and "#" lines are skipped only while more lines follow: a blank last line is returned
    // as an empty entry, a "#" last line as none.
    while ((line.empty() || line[0] == '#') && !in.atEnd())
        line = in.next();
    // Text from "{" on is a comment. In Shift-JIS the lead bytes 0x83 and 0x96 make one character with a
    // following "{", so after them only " {" starts a comment.
    const std::size_t brace = line.find('{');
    if (brace != std::string::npos) {
        const unsigned char before = brace > 0 ? static_cast<unsigned char>(line[brace - 1]) : 0;
        if (before == 0x83 || before == 0x96) {
            const std::size_t comment = line.find(" {");
            if (comment != std::string::npos)
                line.erase(comment);
        } else {
            // A line holding only a "{...}" comment thus becomes an empty entry rather than being
            // skipped.
            line.erase(brace);
        }
    }
    line = trimRight(line);
    if (!line.empty() && line[0] == '#')
        return std::nullopt;
    return line;
}

// Spaces go on both sides while two still fit, then one on the left: "ab" in 9 gives four spaces,
// "ab", three spaces. A text at least as wide is unchanged.
std::string centre(std::string text, std::size_t width) {
    while (text.size() + 2 <= width)
        text = " " + text + " ";
    if (text.size() < width)
        text = " " + text;
    return text;
}

// Column titles drawn at fixed positions are aligned before they are stored.
std::string align(int n, const std::string& text) {
    switch (n) {
    case 57:
        return padRight(text, 11);
    case 60:
        return padLeft(text, 12);
    case 82:
        return padRight(text, 15);
    case 58:
        return centre(text, 9);
    case 59:
    case 61:
        return centre(text, 20);
    default:
        return text;
    }
}

LanguageLoadResult fatal(UserNotifier& notifier, const std::string& text) {
    notifier.show(BoxKind::Error, text);
    LanguageLoadResult r;
    r.fatalText = text;
    return r;
}

} // namespace

// Entries are set as they are read, so on false the table holds a partial set; deriveTexts runs
// only once all kEntries entries are in.
bool readLanguageEntries(const std::string& content, LanguageText& table) {
    LineReader in(content);
    for (int n = 1; n <= LanguageText::kEntries; ++n) {
        const auto entry = readEntry(in);
        if (!entry)
            return false;
        table.set(n, align(n, *entry));
    }
    table.deriveTexts();
    return true;
}

std::vector<std::filesystem::path> findLanguageFiles(const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> files;
    // Stepped with an error code: a folder that fails part way ends the list, it does not throw.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        // rfind from position 0 is a case-sensitive prefix test; an entry whose type cannot be
        // read is skipped through its own error code.
        if (name.rfind("VLNMSG83.", 0) == 0 && it->is_regular_file(typeError))
            files.push_back(it->path());
    }
    // Sorting makes the list, and so the fallback LoadLanguageFile takes, independent of the order
    // the folder yields.
    std::sort(files.begin(), files.end());
    return files;
}

LanguageLoadResult LoadLanguageFile(const std::filesystem::path& dataFolder, const std::string& code,
                                    LanguageText& table, UserNotifier& notifier) {
    const std::string name = languageFileName(code);
    std::filesystem::path file = dataFolder / name;
    std::string error;
    auto content = readWholeFile(file, &error);
    if (!content) {
        // A file that is there but cannot be read (a folder in its place, a read error) is not looked past.
        std::string reason;
        // The probe's reason is preferred; the read error is shown only when the probe gave none.
        if (probeDataFile(file, &reason) != DataFileState::Missing)
            return fatal(notifier, unreadableFileText(name, reason.empty() ? error : reason));
        table.set(LanguageText::kCaptionError, "Error");
        if (!notifier.ask(BoxKind::Error,
                          "Language file " + name + " not found, try to find another language file ?"))
            return fatal(notifier, "Language file " + name + " not found, can't start VELUNA");
        const auto candidates = findLanguageFiles(dataFolder);
        if (candidates.empty())
            return fatal(notifier, "No language file found, can't start VELUNA");
        // The first file by name is taken without asking which; r.file then names it rather than
        // the requested code.
        file = candidates.front();
        content = readWholeFile(file);
        if (!content)
            return fatal(notifier, "Unable to open " + file.filename().string() + ", can't start VELUNA");
    }
    // Entries go into a fresh table that replaces the caller's only once all were read, so a short
    // file leaves the caller's table as it was.
    LanguageText loaded;
    if (!readLanguageEntries(*content, loaded))
        return fatal(notifier, kMissingLines);
    table = loaded;
    LanguageLoadResult r;
    r.ok = true;
    r.file = file;
    return r;
}

} // namespace veluna
