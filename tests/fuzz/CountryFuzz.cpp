// libFuzzer target: COUNTRY.DAT through the in-memory index, the literal scan of the file, the resolution of
// callsigns and the list of main prefixes.
//
// Input: the file. The index must answer every search exactly as the scan does (whole lines and lines cut
// to a limit), so a callsign resolves the same through either; the prefix list holds distinct four-byte
// prefixes, at most its capacity. The prefixes searched are those the file's index lines list, with a few
// fixed ones; the callsigns are built from them and from a fixed list of awkward forms.

#include "CountryFileScan.h"
#include "CountryLineFormat.h"
#include "CountryPrefixList.h"
#include "CountryTable.h"
#include "FuzzSupport.h"
#include "PrefixResolver.h"
#include "TSettings.h"

#include <cmath>
#include <set>
#include <vector>

using namespace veluna;
using namespace veluna::fuzz;

namespace {

bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool sameRecord(const std::optional<TCountryRec>& a, const std::optional<TCountryRec>& b) {
    if (!a || !b)
        return !a && !b;
    return a->MainPrefix == b->MainPrefix && a->Name == b->Name && a->ItuZone == b->ItuZone &&
           a->WazZone == b->WazZone && sameNumber(a->UtcOffset, b->UtcOffset) &&
           sameNumber(a->Latitude, b->Latitude) && sameNumber(a->Longitude, b->Longitude);
}

// Up to 24 distinct prefixes listed by the index lines, in file order.
std::vector<std::string> listedPrefixes(std::string_view file) {
    std::vector<std::string> found;
    std::set<std::string> seen;
    for (std::size_t at = 0; at < file.size() && found.size() < 24;) {
        std::size_t end = file.find('\n', at);
        if (end == std::string_view::npos)
            end = file.size();
        const std::string_view line = countryLineView(file.substr(at, end - at), 0);
        at = end + 1;
        if (!isCountryIndexLine(line))
            continue;
        for (std::size_t p = 1; p < line.size() && found.size() < 24;) {
            std::size_t q = line.find('#', p);
            if (q == std::string_view::npos)
                q = line.size();
            const std::string prefix(line.substr(p, std::min<std::size_t>(q - p, 14)));
            if (seen.insert(prefix).second)
                found.push_back(prefix);
            p = q + 1;
        }
    }
    return found;
}

const char* const kFixedPrefixes[] = {"", "K", "DL", "#", " ", "KH6", "3D2/R"};
const char* const kFixedCalls[] = {"K1ABC",
                                   "DL1XYZ/P",
                                   "KH6/W1AW",
                                   "W1AW/KH6",
                                   "3D2AG/R",
                                   "F5XYZ/MM",
                                   "SV2ASP/A",
                                   "4U1ITU",
                                   "VP2E/K1AB",
                                   "R1FJ",
                                   "/",
                                   "A/B/C/D",
                                   "1",
                                   "",
                                   "K1ABC/QRP",
                                   "KG4AB",
                                   "TOOLONGCALLSIGN1234"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = asText(data, size);
    const std::filesystem::path file = ScratchFolder::path() / kCountryFileName;
    writeFile(file, bytes);

    CountryTable table(file);
    table.refresh();
    CountryFileScan scan(file);
    std::vector<std::string> prefixes = listedPrefixes(bytes);
    prefixes.insert(prefixes.end(), std::begin(kFixedPrefixes), std::end(kFixedPrefixes));
    for (const std::string& prefix : prefixes)
        for (const std::size_t limit : {std::size_t{0}, kCountryWindowLineLimit, std::size_t{9}}) {
            const auto indexed = table.lookUp(prefix, limit);
            require(sameRecord(indexed, scan.lookUp(prefix, limit)), "index and scan differ");
            if (indexed)
                require(indexed->MainPrefix.size() <= kCountryPrefixCapacity &&
                            indexed->Name.size() <= kCountryNameCapacity,
                        "field over its size");
        }

    TSettings settings;
    PrefixResolver byIndex(table, settings);
    PrefixResolver byScan(scan, settings);
    std::vector<std::string> calls(std::begin(kFixedCalls), std::end(kFixedCalls));
    for (std::size_t i = 0; i < 8 && i < prefixes.size(); ++i) {
        calls.push_back(prefixes[i] + "1AB");
        calls.push_back("K1AB/" + prefixes[i]);
        calls.push_back(prefixes[i] + "/P");
    }
    for (const std::string& call : calls) {
        const std::string a = byIndex.resolveEntity(call);
        require(a == byScan.resolveEntity(call), "resolution differs between index and scan");
        require(byIndex.matchedPrefix() == byScan.matchedPrefix(), "matched prefix differs");
        require(sameRecord(byIndex.entity(), byScan.entity()), "resolved entity differs");
        require(a == PrefixResolver::kNoEntity || a.size() <= kCountryPrefixCapacity, "entity prefix over 4");
    }

    CountryPrefixList list;
    require(list.LoadCountryPrefixes(file), "prefix list not read");
    require(list.count() <= CountryPrefixList::kCapacity, "prefix list over its capacity");
    std::set<std::string> distinct;
    for (const std::string& p : list.prefixes()) {
        require(p.size() == 4, "prefix not four bytes");
        require(distinct.insert(p).second, "prefix listed twice");
    }
    return 0;
}
