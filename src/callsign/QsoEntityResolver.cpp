/*
 * Gets a QSO's entity key by passing the normalised callsign through the historical rule tables,
 * then the live prefix resolver, then the entity-family rules, and records in source_ which step
 * decided. The key goes to each rule set by reference, and each later historical step and the
 * resolver run only while it is still empty. ResolveQsoEntity then takes off the deleted-entity
 * '*' and cuts or fills the key to four bytes.
 */
#include "QsoEntityResolver.h"

#include "DeletedEntityRules.h"
#include "EntityFamilyRules.h"
#include "PrefixResolver.h"
#include "QsoCallNormalizer.h"
#include "QsoFacts.h"
#include "ReassignedPrefixRules.h"
#include "SovietEraRules.h"
#include "TextUtil.h"

namespace veluna {

namespace {

constexpr std::size_t kKeyLength = 4;

} // namespace

std::string QsoEntityResolver::rawKey(const std::string& call, std::optional<QsoDate> date,
                                      std::string_view comment) {
    const QsoFacts qso(call, date, comment);
    std::string key;
    DeletedEntityRules::apply(qso, key);
    if (key.empty() && qso.before(1994))
        SovietEraRules::apply(qso, key);
    if (key.empty())
        ReassignedPrefixRules::apply(qso, key);
    KeyOrigin origin;
    // Set before it is known whether a rule gave a key; it is replaced just below when the
    // resolver has to decide.
    source_ = ResolutionSource::HistoricalRule;
    if (key.empty()) {
        key = resolver_.resolveEntityRejectingSuffixes(
            padRight(cut(call, PrefixResolver::kCallCapacity), PrefixResolver::kCallCapacity), true);
        source_ = resolver_.source();
        origin.wholeCall =
            source_ == ResolutionSource::WholeCall || source_ == ResolutionSource::WholeCallPortable;
        // A table may list an entity's key among its prefixes only so that the key is found (VP8S catching
        // the Falklands' VP8SAB): that tells nothing apart.
        const std::string& matched = resolver_.matchedPrefix();
        // Only a plain prefix match that differs from the key tells entities apart. A resolved key
        // of VP8S matched by the prefix VP8S gives 0.
        origin.matchedLength = source_ == ResolutionSource::Prefix && matched != key ? matched.size() : 0;
    }
    const std::string before = key;
    EntityFamilyRules::apply(qso, key, origin);
    // source_ becomes OperationRule only when the family rules actually changed the key, which is
    // why the key is copied before they run.
    if (key != before)
        source_ = ResolutionSource::OperationRule;
    return key;
}

QsoEntity QsoEntityResolver::ResolveQsoEntity(std::string& callsign, std::optional<QsoDate> date,
                                              std::string_view comment) {
    // The callsign is rewritten before any rule reads it, so every rule and the caller see the
    // same normalised form.
    callsign = QsoCallNormalizer::NormalizeQsoCall(callsign);
    std::string key = rawKey(callsign, date, comment);
    QsoEntity result;
    // Checking for an empty key first keeps front() from reading an empty string.
    if (!key.empty() && key.front() == '*') {
        key.erase(0, 1);
        result.deleted = true;
    }
    result.key = padRight(cut(key, kKeyLength), kKeyLength);
    return result;
}

} // namespace veluna
