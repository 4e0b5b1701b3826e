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

namespace veluna {

class DxccDatabase;
class QsoEntityResolver;

class DxccRecordImport {
public:
    DxccRecordImport(DxccDatabase& database, QsoEntityResolver& resolver)
        : database_(database), resolver_(resolver) {}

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
    bool added_ = false;
    long skippedFull_ = 0;
};

} // namespace veluna
