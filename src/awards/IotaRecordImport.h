#pragma once

// ImportIotaRecord: one QSO of an ADIF log brought into the IOTA database. The reference is read from the
// IOTA field, or from COMMENT when that is empty, by the search the spot comments use, with the
// plausibility rules of a log: an I or EA..EH callsign names a reference in Europe or Africa only, an R or U
// callsign none in South America. Only the first reference found counts.

#include <string>
#include <string_view>

namespace veluna {

class IotaDatabase;

class IotaRecordImport {
public:
    explicit IotaRecordImport(IotaDatabase& database) : database_(database) {}

    // The number of status letters the QSO changed (0 or 1).
    int ImportIotaRecord(std::string_view record);

    // The record of the reference a QSO names, 0 for none; callsign upper case.
    static int findReference(std::string_view text, std::string_view callsign);

private:
    IotaDatabase& database_;
};

} // namespace veluna
