/*
 * Turns a ResolutionSource and the callsign or prefix it matched into the sentence shown beside
 * the entity.
 */
#include "ResolutionSource.h"

namespace veluna {

std::string describeResolution(ResolutionSource source, const std::string& matched) {
    // matched is not used for None, RejectedSuffix, Antarctica and NotFound. None gives an empty
    // text.
    switch (source) {
    case ResolutionSource::None:
        return {};
    case ResolutionSource::Link:
        return "your link of this callsign to " + matched;
    case ResolutionSource::RejectedSuffix:
        return "maritime, aeronautical or beacon station: no entity";
    case ResolutionSource::WholeCall:
        return "whole callsign " + matched + " in the country file";
    case ResolutionSource::WholeCallPortable:
        return "whole callsign " + matched + " in the country file, portable form";
    case ResolutionSource::Antarctica:
        return "/ANT: Antarctica";
    case ResolutionSource::SharedPrefix:
        return "rule for the entities that share the prefix " + matched;
    case ResolutionSource::Prefix:
        return "prefix " + matched;
    case ResolutionSource::HistoricalRule:
        return "historical rule for " + matched + " on the date of the QSO";
    case ResolutionSource::OperationRule:
        return "operation or island rule for " + matched;
    case ResolutionSource::NotFound:
        return "no prefix of it in the country file";
    }
    // Reached only for a value outside the listed enumerators, for example one cast from an
    // integer. It gives empty text, as None does.
    return {};
}

} // namespace veluna
