#pragma once

// The DXCC number table of the log imports: the ADIF entity number of a QSO's DXCC field to the entity key
// under which the DXCC database files it. A key of a deleted entity begins with '*' (*J2/A for Abu Ail). The
// entries are those of tools/dxcc/dxcc-keys.tsv, the table the data tools also build DXCC.RAW and
// COUNTRY.DAT from; the build turns it into code.

#include <string>
#include <string_view>

namespace veluna {

class DxccNumberTable {
public:
    // Numbers from here on are not ADIF entity numbers but the private numbers some logs use for entities
    // created after the ADIF list closed.
    static constexpr long kFirstPrivateNumber = 10000;

    // The entity key of an entity number; empty for 0 and for numbers without an entry.
    static std::string key(long number);
    // The text of a DXCC field as a number: digits only (blanks around them allowed); -1 otherwise.
    static long parseNumber(std::string_view text);
};

} // namespace veluna
