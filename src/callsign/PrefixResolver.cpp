#include "PrefixResolver.h"

#include "TextUtil.h"

#include <algorithm>

namespace veluna {

namespace {

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool startsWith(std::string_view s, std::string_view start) {
    return s.substr(0, start.size()) == start;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isOneOf(char c, std::string_view set) {
    return c != '\0' && set.find(c) != std::string_view::npos;
}

// Character i of s counted from 1; '\0' outside the text.
char at(std::string_view s, long i) {
    return i >= 1 && i <= static_cast<long>(s.size()) ? s[static_cast<std::size_t>(i - 1)] : '\0';
}

// Maritime and aeronautical mobiles and beacons count for no entity. "/BEACO" is the end of a beacon's
// 13-character callsign cut to 12; "/B" is Juan de Nova after "FR".
bool hasRejectedSuffix(std::string_view w) {
    return endsWith(w, "/AM") || endsWith(w, "/MM") || endsWith(w, "/BEACON") || endsWith(w, "/BEACO") ||
           endsWith(w, "/BCN") || (endsWith(w, "/B") && !startsWith(w, "FR"));
}

// Suffixes that do not change the entity: /P with one or two digits, one character other than F, I, K and
// W (those are prefixes), four characters beginning with /Q (/QRP), and the lighthouse suffixes.
bool hasPortableSuffix(std::string_view w) {
    const long L = static_cast<long>(w.size());
    const bool portableDigits =
        (at(w, L - 2) == '/' && at(w, L - 1) == 'P' && isDigit(at(w, L))) ||
        (at(w, L - 3) == '/' && at(w, L - 2) == 'P' && isDigit(at(w, L - 1)) && isDigit(at(w, L)));
    const bool oneCharacter = at(w, L - 1) == '/' && !isOneOf(at(w, L), "FIKW");
    const bool q = at(w, L - 3) == '/' && at(w, L - 2) == 'Q';
    return portableDigits || oneCharacter || q || endsWith(w, "/LH") || endsWith(w, "/LS");
}

// The callsign without a designator that says only how the station is operated, for the whole-callsign
// entries: 3Y0J/P, KC4AAA/M, W1ABC/QRP, W1ABC/P2, W1ABC/LH. A suffix that can name a place (a digit, /A for
// Mount Athos, a prefix) stays, as it must be listed whole to count.
std::optional<std::string> withoutPortableDesignator(const std::string& w) {
    static constexpr std::string_view kDesignators[] = {"/P", "/M", "/QRP", "/QRPP", "/LH"};
    for (const std::string_view d : kDesignators)
        if (w.size() > d.size() + 1 && endsWith(w, d))
            return w.substr(0, w.size() - d.size());
    const std::size_t slash = w.rfind("/P");
    if (slash != std::string::npos && slash > 0 && w.size() - slash <= 4 && w.size() - slash >= 3 &&
        std::all_of(w.begin() + static_cast<long>(slash) + 2, w.end(), isDigit))
        return w.substr(0, slash);
    return std::nullopt;
}

// W1ABC/KH6 counts for KH6: a prefix written after the callsign is moved to the front when the slash
// stands in the second half and what follows it looks like a prefix.
std::string movePrefixToFront(const std::string& w, std::size_t slashPosition) {
    const long L = static_cast<long>(w.size());
    const long P = static_cast<long>(slashPosition);
    int digits = 0;
    int letters = 0;
    for (long i = P + 1; i <= L; ++i) {
        digits += isDigit(at(w, i)) ? 1 : 0;
        letters += isLetter(at(w, i)) ? 1 : 0;
    }
    if (P > (L + 1) / 2 && letters >= 1 && (digits >= 1 || letters <= 2))
        return w.substr(slashPosition) + "/" + w.substr(0, slashPosition - 1);
    return w;
}

} // namespace

PrefixResolver::PrefixResolver(CountryLookup& table, const TSettings& settings)
    : table_(table), settings_(settings) {}

bool PrefixResolver::lookUp(std::string_view prefix) {
    return take(table_.lookUp(prefix));
}

bool PrefixResolver::lookUpKey(std::string_view key) {
    // An entity's key need not be one of its callsign prefixes (Peter I's 3Y0, Chesterfield's TX0): the
    // rules that name an entity find it by its data line; a prefix that is no key is looked up as one.
    auto rec = table_.FindEntityByKey(key);
    return take(rec ? std::move(rec) : table_.lookUp(key));
}

bool PrefixResolver::take(std::optional<TCountryRec> rec) {
    if (!rec) {
        current_.WazZone = 0;
        return false;
    }
    current_.Name = rec->Name;
    current_.WazZone = rec->WazZone;
    current_.Latitude = rec->Latitude;
    current_.Longitude = rec->Longitude;
    entity_ = std::move(rec);
    return true;
}

std::string PrefixResolver::special(std::string_view prefix, ResolutionSource source) {
    matched_ = std::string(prefix);
    source_ = source;
    lookUpKey(prefix);
    return std::string(prefix);
}

std::optional<std::string> PrefixResolver::wholeCall(const std::string& w) {
    if (take(table_.lookUp("=" + w))) {
        matched_ = w;
        source_ = ResolutionSource::WholeCall;
        return entity_->MainPrefix;
    }
    if (const auto base = withoutPortableDesignator(w); base && take(table_.lookUp("=" + *base))) {
        matched_ = *base;
        source_ = ResolutionSource::WholeCallPortable;
        return entity_->MainPrefix;
    }
    return std::nullopt;
}

std::string_view PrefixResolver::specialPrefix(std::string_view w) {
    const bool slash = w.find('/') != std::string_view::npos;
    const long L = static_cast<long>(w.size());
    if (startsWith(w, "3D2"))
        return slash && endsWith(w, "/C") ? "3D2C" : slash && endsWith(w, "/R") ? "3D2R" : "3D2";
    if (startsWith(w, "FK"))
        return slash && endsWith(w, "/C") ? "TX0" : "FK";
    if (startsWith(w, "FR")) {
        if (slash && endsWith(w, "/G"))
            return "FR/G";
        if (slash && (endsWith(w, "/B") || endsWith(w, "/E") || endsWith(w, "/J")))
            return "FR/J";
        if (slash && endsWith(w, "/T"))
            return "FR/T";
        return "FR";
    }
    if (startsWith(w, "KG4"))
        return (!slash && L == 5) || w.find('/') == 5 ? "KG4" : "K";
    if (isOneOf(at(w, 1), "AKNW") && isOneOf(at(w, 2), "HL") && at(w, L - 1) == '/' && isDigit(at(w, L)))
        return "K";
    if (w == kMountAthosCall)
        return "SV/A";
    if (startsWith(w, "VK9K") && isOneOf(at(w, 5), "CLMNWX")) {
        static constexpr std::string_view kVk9[] = {"VK9C", "VK9L", "VK9M", "VK9N", "VK9W", "VK9X"};
        return kVk9[std::string_view("CLMNWX").find(at(w, 5))];
    }
    if (startsWith(w, "VP6"))
        return slash && endsWith(w, "/D") ? "VP6D" : "VP6";
    return {};
}

std::string PrefixResolver::resolveEntityRejectingSuffixes(std::string_view callsign, bool rejectSuffixes) {
    const bool was = suffixRejection_;
    suffixRejection_ = rejectSuffixes;
    std::string entity = resolveEntity(callsign);
    suffixRejection_ = was;
    return entity;
}

std::string PrefixResolver::resolveEntity(std::string_view callsign) {
    table_.refresh();
    entity_.reset();
    source_ = ResolutionSource::NotFound;
    const std::string_view raw = callsign.substr(0, kCallCapacity);

    // The operator's links: only a callsign filled with blanks to 12 bytes can match.
    for (const TDxccLink& link : settings_.DxccLinks) {
        if (link.Call == raw) {
            matched_ = trimRight(link.Prefix);
            lookUpKey(matched_);
            source_ = ResolutionSource::Link;
            return link.Prefix;
        }
    }

    std::string w = upper(trimRight(raw));
    if (suffixRejection_ && w.find('/') != std::string::npos && hasRejectedSuffix(w)) {
        current_.WazZone = 0;
        source_ = ResolutionSource::RejectedSuffix;
        return std::string(kNoEntity);
    }

    if (auto entity = wholeCall(w))
        return std::move(*entity);

    std::size_t slashPosition = w.find('/') + 1; // 1-based; 0 when there is none
    if (hasPortableSuffix(w))
        slashPosition = 0;

    if (endsWith(w, "/ANT"))
        return special("CE9", ResolutionSource::Antarctica);

    if (slashPosition > 0)
        w = movePrefixToFront(w, slashPosition);

    if (const std::string_view s = specialPrefix(w); !s.empty())
        return special(s, ResolutionSource::SharedPrefix);

    // The longest listed prefix, whatever its length: the country file lists some of five and more
    // characters.
    for (std::size_t n = w.size(); n >= 1; --n) {
        const std::string_view candidate = std::string_view(w).substr(0, n);
        if (lookUp(candidate)) {
            matched_ = std::string(candidate);
            source_ = ResolutionSource::Prefix;
            return entity_->MainPrefix;
        }
    }
    matched_ = w.substr(0, 1);
    current_.WazZone = 0;
    return std::string(kNoEntity);
}

} // namespace veluna
