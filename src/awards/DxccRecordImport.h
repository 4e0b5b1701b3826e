#pragma once

// ImportDxccRecord: one QSO of an ADIF log brought into the paper half of the DXCC database. The entity
// comes from the DXCC field through the DXCC number table, or, without one, from the callsign, date and
// comment (ResolveQsoEntity). A deleted entity the database does not hold yet is added from the
// deleted-entity table. The QSO then raises at most three letters: its mode column (CW only from 1975),
// its band column (from BAND, or from FREQ when BAND is empty) and the satellite column.
//
// A QSO without a valid QSO_DATE is taken as a QSO of today's prefixes: no rule that depends on the date
// applies, and a CW QSO counts for the CW column.

#include <string>
#include <string_view>
#include <unordered_map>

namespace veluna {

class DxccDatabase;
class QsoEntityResolver;

class DxccRecordImport {
public:
    // The database keeps its order while the import runs (it is sorted after the last QSO).
    DxccRecordImport(DxccDatabase& database, QsoEntityResolver& resolver);

    // The number of letters the QSO changed.
    int ImportDxccRecord(std::string_view record);

    // A deleted entity was added to the database.
    bool added() const { return added_; }
    // QSOs of deleted entities skipped because the database already held its 400 entities.
    long skippedFull() const { return skippedFull_; }

private:
    // The record the QSO updates, 0 for none.
    int entityRecord(const std::string& key, bool deleted);

    DxccDatabase& database_;
    QsoEntityResolver& resolver_;
    // The first record of every blank-filled prefix, as findExact would find it, kept up to date with the
    // entities the import adds: a log of 100,000 QSOs looks up an entity 100,000 times.
    std::unordered_map<std::string, int> first_;
    bool added_ = false;
    long skippedFull_ = 0;
};

} // namespace veluna
