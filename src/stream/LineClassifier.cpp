#include "LineClassifier.h"

#include "TextPos.h"
#include "TextUtil.h"

#include <algorithm>
#include <array>

namespace veluna {

namespace {

struct PrefixEntry {
    std::string_view text;
    TMessageKind kind;
};

constexpr std::array<PrefixEntry, LineClassifier::kPrefixCount> kPrefixes = {{
    {"DX de ", TMessageKind::mkDx},
    {"PC11^", TMessageKind::mkPc11},
    {"\aWWV de", TMessageKind::mkBellWwv},
    {"PC23^", TMessageKind::mkPc23},
    {"ALL de ", TMessageKind::mkAll},
    {"PC12^", TMessageKind::mkPc12},
    {"LOCAL de ", TMessageKind::mkLocal},
    {"WWV de ", TMessageKind::mkWwv},
    {"WCY de ", TMessageKind::mkWcy},
    // The spot record node links send today, with the spotter's address after the fields of PC11.
    {"PC61^", TMessageKind::mkPc11},
}};

// Announcement heads as some nodes write them ("To Local de", "To All de"), matched in any case when they
// start a word; the table above has their usual spelling.
constexpr std::array<PrefixEntry, 2> kAnnouncementHeads = {{
    {"ALL DE ", TMessageKind::mkAll},
    {"LOCAL DE ", TMessageKind::mkLocal},
}};

constexpr std::string_view kDe = " de ";
constexpr std::size_t kTalkPatternLimit = 19;

// Whether buffer ends with (name + " de "), that joined text cut to limit bytes; name's bytes optionally
// compared in lower case.
bool endsWithNameDe(std::string_view buffer, std::string_view name, std::size_t limit, bool lowerName) {
    const std::size_t length = std::min(name.size() + kDe.size(), limit);
    if (length == 0 || buffer.size() < length)
        return false;
    const std::string_view tail = buffer.substr(buffer.size() - length);
    for (std::size_t i = length; i-- > 0;) { // from the end: the last bytes differ soonest
        const char want = i < name.size() ? (lowerName ? lowerChar(name[i]) : name[i]) : kDe[i - name.size()];
        if (tail[i] != want)
            return false;
    }
    return true;
}

// Whether buffer ends with head (upper case) in any case, at the start of the buffer or after a blank.
bool endsWithWordInAnyCase(std::string_view buffer, std::string_view head) {
    if (buffer.size() < head.size())
        return false;
    const std::size_t start = buffer.size() - head.size();
    if (start > 0 && buffer[start - 1] != ' ')
        return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (upperChar(buffer[start + i]) != head[i])
            return false;
    return true;
}

// The length of name + "-" + an SSID of one or two digits + " de " that buffer ends with (name's bytes
// optionally compared in lower case), or 0.
std::size_t endsWithNameSsidDe(std::string_view buffer, std::string_view name, bool lowerName) {
    if (!buffer.ends_with(kDe))
        return 0;
    std::size_t end = buffer.size() - kDe.size();
    std::size_t digits = 0;
    while (digits < 2 && end > 0 && isDigit(buffer[end - 1])) {
        --end;
        ++digits;
    }
    if (digits == 0 || end == 0 || buffer[end - 1] != '-')
        return 0;
    --end;
    if (end < name.size())
        return 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char want = lowerName ? lowerChar(name[i]) : name[i];
        if (buffer[end - name.size() + i] != want)
            return 0;
    }
    return name.size() + 1 + digits + kDe.size();
}

bool isBlankText(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) > 32)
            return false;
    return true;
}

} // namespace

std::string_view LineClassifier::prefix(std::size_t i) {
    return kPrefixes[i].text;
}

TMessageKind LineClassifier::prefixKind(std::size_t i) {
    return kPrefixes[i].kind;
}

std::optional<Classification> LineClassifier::classify(std::string_view buffer) const {
    if (buffer.empty())
        return std::nullopt;
    const char last = buffer.back();
    const auto at = [&](std::size_t length) { return buffer.size() - length + 1; };

    // Every table prefix ends in a blank, "^" or the "e" of the bell form: most bytes end none of them.
    if (last == ' ' || last == '^' || last == 'e')
        for (const PrefixEntry& entry : kPrefixes)
            if (buffer.ends_with(entry.text))
                return Classification{entry.kind, at(entry.text.size()), {}};

    // The heads below all end in " de " (in some case): most blanks end no such text.
    const bool endsDe = last == ' ' && buffer.size() >= kDe.size() &&
                        lowerChar(buffer[buffer.size() - 2]) == 'e' &&
                        lowerChar(buffer[buffer.size() - 3]) == 'd' && buffer[buffer.size() - 4] == ' ';
    if (endsDe)
        for (const PrefixEntry& entry : kAnnouncementHeads)
            if (endsWithWordInAnyCase(buffer, entry.text))
                return Classification{entry.kind, at(entry.text.size()), {}};

    // A blank callsign would make every " de " a talk line.
    const std::string& myCall = settings_.MyCall;
    if (!isBlankText(myCall)) {
        const std::size_t head = myCall.size() + kDe.size();
        if (endsWithNameDe(buffer, myCall, kTalkPatternLimit, false) ||
            endsWithNameDe(buffer, myCall, kTalkPatternLimit, true))
            return Classification{TMessageKind::mkTalk, at(std::min(head, kTalkPatternLimit)), {}, head};
        if (endsDe)
            for (const bool lower : {false, true})
                if (const std::size_t withSsid = endsWithNameSsidDe(buffer, myCall, lower))
                    return Classification{TMessageKind::mkTalk, at(withSsid), {}, withSsid};
    }

    if (!endsDe)
        return std::nullopt;
    for (std::size_t i = 0; i < settings_.ChatGroupList.size() && i < kMaxChatGroups; ++i) {
        const std::string& group = settings_.ChatGroupList[i];
        const std::size_t head = group.size() + kDe.size();
        if (!group.empty() && endsWithNameDe(buffer, group, std::string_view::npos, false))
            return Classification{TMessageKind::mkChat, at(head), group, head};
    }
    return std::nullopt;
}

} // namespace veluna
