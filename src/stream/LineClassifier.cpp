#include "LineClassifier.h"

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

std::size_t LineClassifier::talkPrefixLength() const {
    return settings_.MyCall.size() + kDe.size();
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

    // A blank callsign would make every " de " a talk line.
    const std::string& myCall = settings_.MyCall;
    if (!isBlankText(myCall) && (endsWithNameDe(buffer, myCall, kTalkPatternLimit, false) ||
                                 endsWithNameDe(buffer, myCall, kTalkPatternLimit, true)))
        return Classification{
            TMessageKind::mkTalk, at(std::min(myCall.size() + kDe.size(), kTalkPatternLimit)), {}};

    if (last != ' ')
        return std::nullopt;
    for (std::size_t i = 0; i < settings_.ChatGroupList.size() && i < kMaxChatGroups; ++i) {
        const std::string& group = settings_.ChatGroupList[i];
        if (!group.empty() && endsWithNameDe(buffer, group, std::string_view::npos, false))
            return Classification{TMessageKind::mkChat, at(group.size() + kDe.size()), group};
    }
    return std::nullopt;
}

} // namespace veluna
