/*
 * Turns one ADIF QSO into letter updates in the paper half of the DXCC database. The entity comes
 * from the DXCC number or from the callsign resolver, and entityRecord maps it to a row, adding a
 * row for a deleted entity when needed. Each row is found through the first_ map that the
 * constructor builds. Up to three columns then go through raisedStatus, and the number of letters
 * that changed is returned.
 */
#include "DxccRecordImport.h"

#include "AdifBand.h"
#include "AdifField.h"
#include "DeletedEntityTable.h"
#include "DxccDatabase.h"
#include "DxccNumberTable.h"
#include "QsoEntityResolver.h"
#include "QsoStatus.h"
#include "TextUtil.h"

namespace veluna {

namespace {

constexpr int kFirstCwYmd = 19750101; // CW counts for the CW column from 1975 on

std::string field(std::string_view record, std::string_view name) {
    return trim(GetAdifField(record, name));
}

std::string key4(std::string_view prefix) {
    return padRight(cut(prefix, kDxccPrefixLength), kDxccPrefixLength);
}

} // namespace

DxccRecordImport::DxccRecordImport(DxccDatabase& database, QsoEntityResolver& resolver)
    : database_(database), resolver_(resolver) {
    // emplace leaves an existing key alone, so each prefix keeps the first row that holds it, even
    // when later rows share it.
    for (int n = 1; n <= database_.count(); ++n)
        first_.emplace(key4(database_.record(n).Prefix), n);
}

int DxccRecordImport::entityRecord(const std::string& key, bool deleted) {
    if (trim(key).empty())
        return 0; // an empty key is no entity (it must not pick an added row whose prefix is still blank)
    if (const auto found = first_.find(key4(key)); found != first_.end())
        return found->second;
    if (!deleted)
        return 0;
    const auto row = DeletedEntityTable::find(key);
    if (!row)
        return 0;
    // The name is matched regardless of case and after padding to the name length. This lets a
    // deleted entity that is already in the database under another prefix be found again instead
    // of being added twice.
    const std::string name = padRight(row->name, kDxccNameLength);
    for (int n = 1; n <= database_.count(); ++n)
        if (upper(padRight(database_.record(n).Name, kDxccNameLength)) == upper(name))
            return n;
    // The new entity gets only a prefix and a name, and every letter keeps its default.
    TDxccRec rec{padRight(row->prefix, kDxccPrefixLength), name};
    if (!database_.append(rec)) {
        ++skippedFull_;
        return 0;
    }
    added_ = true;
    // append puts the record at the end, so count() is its row. The map learns the row so that
    // later QSOs of the same entity find it.
    first_.emplace(key4(rec.Prefix), database_.count());
    return database_.count();
}

int DxccRecordImport::ImportDxccRecord(std::string_view record) {
    const auto date = QsoDate::parse(field(record, "QSO_DATE"));
    std::string band = field(record, "BAND");
    if (band.empty())
        if (const auto mhz = AdifBand::parseFrequency(field(record, "FREQ")))
            band = AdifBand::fromFrequency(*mhz);

    std::string key;
    bool deleted = false;
    if (const std::string dxcc = field(record, "DXCC"); !dxcc.empty()) {
        // Non-numeric text and numbers without an entry both give an empty key, so the QSO is
        // skipped.
        key = DxccNumberTable::key(DxccNumberTable::parseNumber(dxcc));
        if (key.empty())
            return 0;
        if (key.front() == '*') {
            key.erase(0, 1);
            deleted = true;
        }
        // The key is padded to four bytes so that entityRecord compares it in the same
        // blank-filled form as the map.
        key = padRight(key, kDxccPrefixLength);
    } else {
        std::string call = field(record, "CALL");
        const QsoEntity entity = resolver_.ResolveQsoEntity(call, date, field(record, "COMMENT"));
        key = entity.key;
        deleted = entity.deleted;
    }

    const int n = entityRecord(key, deleted);
    if (n == 0)
        return 0;

    const bool qsl = field(record, "QSL_RCVD") == "Y";
    const std::string mode = field(record, "MODE");
    // A QSO without a date is never too early. A CW QSO dated 19741231 with BAND 20M therefore
    // updates the 20 m column but not the CW column.
    const bool cwTooEarly = mode == "CW" && date && date->ymd < kFirstCwYmd;
    const bool satellite = !field(record, "SAT_MODE").empty() || !field(record, "SAT_NAME").empty();

    int updates = 0;
    // A letter is written and counted only when raisedStatus gives a different letter, so a QSO
    // that adds nothing returns 0.
    auto update = [&](DxccColumn column) {
        const char before = database_.record(n).Paper[column];
        const char after = raisedStatus(before, qsl);
        if (after != before) {
            database_.setPaper(n, column, after);
            ++updates;
        }
    };
    if (const auto column = AdifBand::modeColumn(mode); column && !cwTooEarly)
        update(*column);
    if (const auto column = AdifBand::column(band))
        update(*column);
    if (satellite)
        update(dcSAT);
    return updates;
}

} // namespace veluna
