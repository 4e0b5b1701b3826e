// libFuzzer target: the public country file (cty.dat) converted into COUNTRY.DAT in the program.
//
// Input: the file, converted with the built-in entity table. A conversion is the same every time; a refused
// input says why and gives no table; an accepted one gives a table whose lines fit the format, which the
// country table reads back with one main prefix per entity and finds every prefix it lists, exactly as the
// literal scan does.

#include "CountryFileConverter.h"
#include "CountryFileEntries.h"
#include "CountryFileScan.h"
#include "CountryLineFormat.h"
#include "CountryPrefixList.h"
#include "CountryTable.h"
#include "FuzzSupport.h"

using namespace veluna;
using namespace veluna::fuzz;

namespace {

std::optional<TCountryRec> found(CountryLookup& lookup, std::string_view prefix) {
    lookup.refresh();
    return lookup.FindCountryBlock(prefix) ? lookup.ReadCountryLine() : std::nullopt;
}

const CountryFileConverter& converter() {
    static const CountryFileConverter made(builtInCountryFileEntries());
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = asText(data, size);
    const CountryFileConversion first = converter().convert(input);
    const CountryFileConversion again = converter().convert(input);
    require(first.ok == again.ok && first.table == again.table && first.error == again.error &&
                first.entities == again.entities,
            "a conversion differs from the next");
    if (!first.ok) {
        require(!first.error.empty(), "a refused input without its reason");
        return 0;
    }
    require(first.entities > 0, "a table without entities");

    std::vector<std::string> listed;
    for (std::size_t at = 0; at < first.table.size();) {
        std::size_t end = first.table.find("\r\n", at);
        require(end != std::string::npos, "a table line without its line end");
        const std::string_view line = std::string_view(first.table).substr(at, end - at);
        require(line.size() <= CountryFileConverter::kMaxLine, "a table line over its length");
        if (isCountryIndexLine(line))
            for (std::size_t p = 1; p < line.size() && listed.size() < 64;) {
                std::size_t q = line.find('#', p);
                if (q == std::string_view::npos)
                    q = line.size();
                if (q > p)
                    listed.emplace_back(line.substr(p, q - p));
                p = q + 1;
            }
        at = end + 2;
    }

    const std::filesystem::path file = ScratchFolder::path() / "COUNTRY.DAT";
    writeFile(file, first.table);
    CountryPrefixList prefixes;
    require(prefixes.LoadCountryPrefixes(file), "the table does not load");
    require(static_cast<int>(prefixes.count()) <= first.entities, "more main prefixes than entities");
    CountryTable table(file);
    CountryFileScan scan(file);
    for (const std::string& prefix : listed) {
        require(prefix.size() <= CountryFileConverter::kMaxEntry + 1, "a listed entry over its length");
        const auto indexed = found(table, prefix);
        const auto scanned = found(scan, prefix);
        require(indexed.has_value() && scanned.has_value(), "a listed prefix is not found");
        require(indexed->MainPrefix == scanned->MainPrefix, "the index and the scan disagree");
    }
    return 0;
}
