/*
 * Turns the settings store into registry-editor text and back. Export opens the store with
 * open(false) and writes one line per value through valueLine, with secrets masked. It then checks
 * the key for a read failure, lets encode widen the text to UTF-16 little-endian or leave it
 * single-byte, and has writeFileAtomically put it on disk. Import reads at most one byte past a
 * size limit, narrows the file with decodeFile, splits it into lines, checks the header and key
 * line, and parses every value line before the store is opened, so any bad line ends the import
 * with nothing written. Only then are the values written in one pass and the key closed.
 */
#include "SettingsExport.h"

#include "AtomicFile.h"
#include "SettingsStore.h"
#include "TextUtil.h"
#include "WholeFile.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace veluna {

namespace {

// Each header is compared whole against the first decoded line on import, so a header line with
// trailing text is refused.
const std::string kUnicodeHeader = "Windows Registry Editor Version 5.00";
const std::string kRegedit4Header = "REGEDIT4";
// Follows the header on export; on import it is compared, ignoring case and trailing blanks, with
// the first non-blank line after the header.
const std::string kKeyLine = "[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]";

// Backslash and double quote are escaped as the registry editor expects; line breaks inside a value (the TNC
// command lists hold CR LF) are written as \r and \n so that every value stays on its line.
std::string escapeString(const std::string& s) {
    std::string r;
    for (char c : s) {
        switch (c) {
        case '\\':
            r += "\\\\";
            break;
        case '"':
            r += "\\\"";
            break;
        case '\r':
            r += "\\r";
            break;
        case '\n':
            r += "\\n";
            break;
        default:
            r += c;
        }
    }
    return r;
}

// Two lower-case hex digits for one byte, with buf holding them plus the terminating NUL; 10 gives
// "0a".
std::string hexByte(unsigned char b) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02x", b);
    return buf;
}

// Gives one line for a value, or an empty string when kindOf knows no kind for the name, and the
// export drops empty results. Failed reads fall back to empty text, zero or no bytes, which is why
// exportSettings checks key->failed() only after the loop.
std::string valueLine(SettingsKey& key, const std::string& name) {
    const auto kind = key.kindOf(name);
    if (!kind)
        return {};
    const std::string quoted = "\"" + escapeString(name) + "\"=";
    switch (*kind) {
    case ValueKind::String:
        // A secret name never exports its text; parseValueLine recognises the asterisk mask and
        // marks the value keepSecret.
        if (SettingsStore::isSecretName(name))
            return quoted + "\"" + kMaskedSecret + "\"";
        return quoted + "\"" + escapeString(key.readString(name).value_or("")) + "\"";
    case ValueKind::Integer: {
        // Eight hex digits of the value taken as unsigned, so -1 is written as dword:ffffffff and
        // 255 as dword:000000ff; buf leaves room for the NUL.
        char buf[9];
        std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(key.readInteger(name).value_or(0)));
        return quoted + "dword:" + buf;
    }
    case ValueKind::Bytes: {
        std::string line = quoted + "hex:";
        // The largest size_t asks for every byte; bytes are joined by commas with none trailing,
        // so bytes 1 and 255 give hex:01,ff.
        const std::string bytes = key.readBytes(name, static_cast<std::size_t>(-1)).value_or("");
        for (std::size_t i = 0; i < bytes.size(); ++i)
            line += (i ? "," : "") + hexByte(static_cast<unsigned char>(bytes[i]));
        return line;
    }
    }
    return {};
}

// Regedit4 text passes unchanged. The Unicode form starts with the UTF-16 little-endian byte-order
// mark and widens each byte to a unit with a zero high byte: "A" becomes 41 00 and the byte 0xE9
// becomes the unit 0x00E9. decodeFile undoes exactly this.
std::string encode(const std::string& text, RegForm form) {
    if (form == RegForm::Regedit4)
        return text;
    std::string out = "\xFF\xFE";
    out.reserve(2 + text.size() * 2);
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

} // namespace

ExportResult exportSettings(SettingsStore& store, const std::filesystem::path& file, RegForm form) {
    // The header and a blank line; when the store does not exist, this is the whole file.
    std::string text = (form == RegForm::Unicode ? kUnicodeHeader : kRegedit4Header) + "\r\n\r\n";
    ExportResult result;
    if (store.exists()) {
        // A store that is there but cannot be read (damaged, locked, not ours) gives no file: an export
        // without its values would pass for a store without values.
        auto key = store.open(false);
        if (!key) {
            result.error = store.error();
            return result;
        }
        text += kKeyLine + "\r\n";
        for (const auto& name : key->valueNames()) {
            const std::string line = valueLine(*key, name);
            if (!line.empty())
                text += line + "\r\n";
        }
        text += "\r\n";
        // Checked only after every value was read, because a failed read yields a plausible
        // default line; in that case no file is written.
        if (key->failed()) {
            result.error = key->error();
            return result;
        }
    }
    std::string error;
    // The file is written only once the whole text is built; error stays empty on success.
    result.ok = writeFileAtomically(file, encode(text, form), &error);
    result.error = error;
    return result;
}

namespace {

// Far more than an export of every value VELUNA keeps, in the wider of the two forms.
constexpr std::size_t kLargestImport = std::size_t{4} * 1024 * 1024;

// One value line, parsed before any write. bytes holds the text of a String value as well as the
// data of a Bytes value, and integer is used only for Integer. keepSecret marks a masked secret
// whose stored value must stay.
struct ParsedValue {
    std::string name;
    ValueKind kind;
    std::int32_t integer = 0;
    std::string bytes;
    bool keepSecret = false;
};

// The file's text as single bytes: a UTF-16 little-endian file is taken unit by unit.
std::string decodeFile(const std::string& raw) {
    // A leading FF FE selects UTF-16 little-endian: each two-byte unit becomes one byte, a unit
    // above 0xFF becomes '?', and an odd last byte is dropped. A UTF-8 byte-order mark is
    // stripped, and any other file is taken as it is.
    if (raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFF &&
        static_cast<unsigned char>(raw[1]) == 0xFE) {
        std::string text;
        for (std::size_t i = 2; i + 1 < raw.size(); i += 2) {
            const unsigned unit =
                static_cast<unsigned char>(raw[i]) | (static_cast<unsigned char>(raw[i + 1]) << 8);
            text += unit <= 0xFF ? static_cast<char>(unit) : '?';
        }
        return text;
    }
    if (raw.size() >= 3 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return raw.substr(3);
    return raw;
}

// Splits on LF and drops one CR before it, so CR LF and LF files read alike. A final newline adds
// no empty line, so "a\r\nb\r\n" gives {"a","b"}, and an empty text gives no lines at all.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

// A quoted text at pos (just after its opening quote); pos ends after the closing quote.
std::optional<std::string> readQuoted(const std::string& line, std::size_t& pos) {
    std::string r;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"')
            return r;
        if (c != '\\') {
            r += c;
            continue;
        }
        // A backslash as the last character leaves the text unclosed.
        if (pos >= line.size())
            return std::nullopt;
        const char e = line[pos++];
        switch (e) {
        case 'r':
            r += '\r';
            break;
        case 'n':
            r += '\n';
            break;
        default:
            r += e; // \\ and \" and anything else stand for the character itself
        }
    }
    // Reaching the end of the line without a closing quote fails as well.
    return std::nullopt;
}

// The value of one hex digit in either case, or -1 for anything else; callers treat -1 as a parse
// error.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = lowerChar(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Accepts "name"="text", "name"=dword:digits and "name"=hex:bytes. On failure it stores a one-line
// reason in *why, which must not be null, and returns nothing.
std::optional<ParsedValue> parseValueLine(const std::string& line, std::string* why) {
    ParsedValue v;
    std::size_t pos = 0;
    if (line.empty() || line[0] != '"') {
        *why = "a value line must begin with a quoted name";
        return std::nullopt;
    }
    ++pos;
    auto name = readQuoted(line, pos);
    // An empty name is refused as well as an unclosed one.
    if (!name || name->empty()) {
        *why = "the value name is not closed by a quote";
        return std::nullopt;
    }
    v.name = *name;
    if (pos >= line.size() || line[pos] != '=') {
        *why = "\"=\" is missing after the value name";
        return std::nullopt;
    }
    const std::string data = line.substr(pos + 1);
    if (!data.empty() && data[0] == '"') {
        std::size_t p = 1;
        auto text = readQuoted(data, p);
        // The closing quote must end the line, since the caller has already cut trailing blanks;
        // "a"x is refused.
        if (!text || p != data.size()) {
            *why = "the text value is not closed by a quote";
            return std::nullopt;
        }
        v.kind = ValueKind::String;
        v.bytes = *text;
        // Any run of one or more asterisks counts as masked, not only the export's own mask. An
        // empty secret is imported as empty text.
        v.keepSecret = SettingsStore::isSecretName(v.name) && !text->empty() &&
                       text->find_first_not_of('*') == std::string::npos;
        return v;
    }
    if (data.rfind("dword:", 0) == 0) {
        const std::string digits = data.substr(6);
        // At most eight digits keeps the value within 32 bits. dword:ffffffff gives n =
        // 4294967295, stored as int32 -1, which reverses valueLine's cast.
        if (digits.empty() || digits.size() > 8) {
            *why = "a dword value needs 1 to 8 hexadecimal digits";
            return std::nullopt;
        }
        std::uint32_t n = 0;
        for (char c : digits) {
            const int d = hexDigit(c);
            if (d < 0) {
                *why = "a dword value needs 1 to 8 hexadecimal digits";
                return std::nullopt;
            }
            n = n * 16 + static_cast<std::uint32_t>(d);
        }
        v.kind = ValueKind::Integer;
        v.integer = static_cast<std::int32_t>(n);
        return v;
    }
    if (data.rfind("hex:", 0) == 0) {
        v.kind = ValueKind::Bytes;
        const std::string list = data.substr(4);
        std::size_t p = 0;
        // Each step takes two digits and, if more follows, requires a comma and then more data.
        // hex:01,ff passes, while hex:1, hex:01, and hex:01ff are refused; a bare hex: gives no
        // bytes.
        while (p < list.size()) {
            if (p + 2 > list.size() || hexDigit(list[p]) < 0 || hexDigit(list[p + 1]) < 0) {
                *why = "a hex value needs two-digit bytes separated by commas";
                return std::nullopt;
            }
            v.bytes += static_cast<char>(hexDigit(list[p]) * 16 + hexDigit(list[p + 1]));
            p += 2;
            if (p < list.size()) {
                if (list[p] != ',' || p + 1 == list.size()) {
                    *why = "a hex value needs two-digit bytes separated by commas";
                    return std::nullopt;
                }
                ++p;
            }
        }
        return v;
    }
    *why = "only text, dword: and hex: values are understood";
    return std::nullopt;
}

} // namespace

// The whole file is checked before the store is opened: header, key line and every value line.
// After the key line, blank lines and lines starting with ';' are skipped.
ImportResult importSettings(SettingsStore& store, const std::filesystem::path& file) {
    ImportResult result;
    const auto refuse = [&](const std::string& why) {
        result.error = file.string() + ": " + why + "; nothing was imported";
        return result;
    };
    // One byte beyond the limit tells a file that is too large from one that just fits.
    std::string readError;
    const auto raw = readFileStart(file, kLargestImport + 1, &readError);
    if (!raw) {
        result.error = readError + "; nothing was imported";
        return result;
    }
    if (raw->size() > kLargestImport)
        return refuse("larger than " + std::to_string(kLargestImport) +
                      " bytes, too large for a settings export");
    const auto lines = splitLines(decodeFile(*raw));
    // The header must match one of the two forms exactly, after the BOM is removed and the CR is
    // dropped.
    if (lines.empty() || (lines[0] != kUnicodeHeader && lines[0] != kRegedit4Header))
        return refuse("not a settings export (the first line is not a registry file header)");
    std::size_t i = 1;
    while (i < lines.size() && trim(lines[i]).empty())
        ++i;
    if (i == lines.size())
        return refuse("the file holds no settings key");
    if (!equalsNoCase(trimRight(lines[i]), kKeyLine))
        return refuse("line " + std::to_string(i + 1) + " names a key that is not VELUNA's settings key");
    std::vector<ParsedValue> values;
    for (++i; i < lines.size(); ++i) {
        const std::string line = trimRight(lines[i]);
        if (line.empty() || line[0] == ';')
            continue;
        // Only one key per file is allowed; a second section is refused rather than ignored.
        if (line[0] == '[')
            return refuse("line " + std::to_string(i + 1) + " starts another key");
        std::string why;
        auto v = parseValueLine(line, &why);
        if (!v)
            return refuse("line " + std::to_string(i + 1) + ": " + why);
        values.push_back(*v);
    }
    // Opened only after every line has parsed, so a parse error never touches the store.
    auto key = store.open(true);
    if (!key) {
        result.error = store.error() + "; nothing was imported";
        return result;
    }
    for (const auto& v : values) {
        bool written = true;
        // A masked secret leaves an existing value alone; it is created empty only when missing.
        if (v.keepSecret) {
            if (!key->valueExists(v.name))
                written = key->writeString(v.name, "");
        } else if (v.kind == ValueKind::String) {
            written = key->writeString(v.name, v.bytes);
        } else if (v.kind == ValueKind::Integer) {
            written = key->writeInteger(v.name, v.integer);
        } else {
            written = key->writeBytes(v.name, v.bytes);
        }
        // After a failed write, the remaining values are not attempted, and the outcome then rests
        // on what close() returns.
        if (!written)
            break;
    }
    // The store takes every value of the file or none of them.
    if (!key->close()) {
        result.error = key->error() + "; nothing was imported";
        return result;
    }
    result.ok = true;
    // Counts every parsed value line, masked secrets included, even those that left the store
    // unchanged.
    result.values = static_cast<int>(values.size());
    return result;
}

} // namespace veluna
