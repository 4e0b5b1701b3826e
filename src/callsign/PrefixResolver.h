#pragma once

// resolveEntity: a callsign to the DXCC entity it counts for. In this order: the operator's links from a
// callsign to an entity; maritime, aeronautical and beacon stations (no entity); the country file's whole
// callsigns (3Y0J is Bouvet, KC4AAA Antarctica), for the callsign as written and then without a portable
// designator (/P, /M, /QRP, /Pn, /LH: 3Y0J/P is 3Y0J); /ANT; prefixes written after the callsign; the
// entities that share a prefix with another one and are told apart by a suffix or a letter; and the longest
// prefix the country file lists, of any length. The data line of the entry that decided gives the zones,
// position, offset and continent, so that a whole callsign's own zones reach the filters and the distance.

#include "CountryLookup.h"
#include "ResolutionSource.h"
#include "TCountryRec.h"
#include "TSettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class PrefixResolver {
public:
    static constexpr std::string_view kNoEntity = "9999";
    static constexpr std::size_t kCallCapacity = 12;
    // The one station that counts for Mount Athos by its callsign alone.
    static constexpr std::string_view kMountAthosCall = "SV2ASP/A";

    // Reads the country table through table and the callsign links from settings.DxccLinks.
    PrefixResolver(CountryLookup& table, const TSettings& settings);

    // The entity prefix of callsign (cut to 12 bytes), or "9999" for none. Sets the matched prefix; a data
    // line read sets the current country's Name, WazZone, Latitude and Longitude, and a resolution that
    // finds nothing sets only its WazZone to 0.
    std::string resolveEntity(std::string_view callsign);

    // resolveEntity with the suffix rejection as given for this one resolution; the switch is put back as it
    // was afterwards.
    std::string resolveEntityRejectingSuffixes(std::string_view callsign, bool rejectSuffixes);

    // On except around the resolution of a callsign clicked in a spot grid.
    bool suffixRejection() const { return suffixRejection_; }
    void setSuffixRejection(bool on) { suffixRejection_ = on; }

    // The current country, shared with the country information.
    TCountryRec& currentCountry() { return current_; }
    const TCountryRec& currentCountry() const { return current_; }
    // The prefix under which the entity was found (for the generic rule, the part of the callsign that
    // matched).
    const std::string& matchedPrefix() const { return matched_; }
    // The whole data line read by the last resolution, when it read one.
    const std::optional<TCountryRec>& entity() const { return entity_; }
    // How the last resolution found its entity, and the text of the description (describeResolution).
    ResolutionSource source() const { return source_; }
    std::string howFound() const { return describeResolution(source_, matched_); }

private:
    bool lookUp(std::string_view prefix);
    bool lookUpKey(std::string_view key);
    bool take(std::optional<TCountryRec> rec);
    std::string special(std::string_view prefix, ResolutionSource source);
    std::optional<std::string> wholeCall(const std::string& working);
    static std::string_view specialPrefix(std::string_view working);

    CountryLookup& table_;
    const TSettings& settings_;
    bool suffixRejection_ = true;
    TCountryRec current_;
    std::string matched_;
    std::optional<TCountryRec> entity_;
    ResolutionSource source_ = ResolutionSource::None;
};

} // namespace veluna
