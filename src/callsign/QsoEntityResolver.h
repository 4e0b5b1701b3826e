#pragma once

// ResolveQsoEntity: the DXCC entity of a QSO read from a log without a DXCC field, from its callsign, date
// and comment. Prefix resolution knows only today's prefixes while a log reaches back decades; the rules
// before and after it add deleted entities, the Soviet-era prefixes, prefixes that passed to another entity,
// and the entities told apart by an operation's callsign or the island named in the comment.
//
// Steps: NormalizeQsoCall; deleted entities; before 1994 and with no key yet the Soviet-era tables; with no
// key yet the reassigned prefixes; with no key yet resolveEntity (suffix rejection on, the callsign filled
// with blanks to 12 bytes so that the operator's callsign links apply as they do to spots: the same
// resolution as a live spot's, whole callsigns of the country file first); the entity families whatever the
// key is, their defaults only where the country file did not tell the entities apart. A QSO without a valid
// date skips every rule that depends on the date.

#include "QsoDate.h"
#include "ResolutionSource.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class PrefixResolver;

struct QsoEntity {
    std::string key;      // blank-filled to 4 bytes; "9999" for no entity, four blanks for an empty key
    bool deleted = false; // the key named a deleted entity (it began with '*', which is removed)
};

class QsoEntityResolver {
public:
    explicit QsoEntityResolver(PrefixResolver& resolver) : resolver_(resolver) {}

    // callsign: upper case (the import upper-cases the whole log); it is rewritten in place to its normalised
    // form, which the caller keeps. comment: upper case, possibly empty.
    QsoEntity ResolveQsoEntity(std::string& callsign, std::optional<QsoDate> date, std::string_view comment);
    // How the last QSO's entity was found: a historical rule, the resolution of a live spot, or an
    // operation's callsign or island rule that changed what the resolution gave.
    ResolutionSource source() const { return source_; }

private:
    // The key the rules leave: '*' still in front of a deleted entity, not blank-filled.
    std::string rawKey(const std::string& normalisedCall, std::optional<QsoDate> date,
                       std::string_view comment);

    PrefixResolver& resolver_;
    ResolutionSource source_ = ResolutionSource::None;
};

} // namespace veluna
