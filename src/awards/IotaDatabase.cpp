/*
 * Holds 1400 rows, each a record plus a bitset of the editable columns changed since the last
 * load, assign or save. Each setter normalizes its value first. It leaves an unchanged value
 * alone, so a mark means a real difference. Loading and assign replace every row, clear the marks
 * and notify the listener. A successful save only clears the marks.
 */
#include "IotaDatabase.h"

#include "AtomicFile.h"
#include "IotaFile.h"
#include "TextUtil.h"
#include "WholeFile.h"

#include <algorithm>

namespace veluna {

IotaDatabase::IotaDatabase() : rows_(kIotaRecords, Row{blankIotaRec(), {}}) {}

// Returns copies, so callers can encode them without holding the database.
std::vector<TIotaRec> IotaDatabase::records() const {
    std::vector<TIotaRec> r;
    r.reserve(rows_.size());
    for (const auto& row : rows_)
        r.push_back(row.rec);
    return r;
}

void IotaDatabase::assign(const std::vector<TIotaRec>& records) {
    // Records past 1400 are ignored, and missing ones become blank records. Every row's marks
    // start empty again.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i] = Row{i < records.size() ? records[i] : blankIotaRec(), {}};
    changed();
}

bool IotaDatabase::LoadIota(const std::filesystem::path& dataFolder, std::string* error) {
    const auto file = dataFolder / kFileName;
    // At most kFileSize bytes are read, so a longer file loads its first 1400 records and ignores
    // the rest.
    const auto bytes = readFileStart(file, IotaFile::kFileSize, error);
    if (!bytes)
        return false;
    if (bytes->size() < IotaFile::kFileSize) {
        if (error)
            *error = "cannot read " + std::to_string(kIotaRecords) + " records from " + file.string();
        return false;
    }
    // assign runs only after the full-size check, so a failed load never touches the rows.
    assign(IotaFile::decode(*bytes));
    return true;
}

bool IotaDatabase::SaveIota(const std::filesystem::path& dataFolder, std::string* error) {
    // The previous IOTA.DAT is kept as IOTA.BAK by the same write. On failure the marks stay, so
    // hasChanges still reports unsaved edits.
    if (!writeFileAtomically(dataFolder / kFileName, IotaFile::encode(records()), error,
                             dataFolder / kBackupName))
        return false;
    clearMarks();
    return true;
}

bool IotaDatabase::alwaysDeleted(int index) {
    return std::find(kAlwaysDeleted.begin(), kAlwaysDeleted.end(), index) != kAlwaysDeleted.end();
}

bool IotaDatabase::isDeleted(int index) const {
    // record throws std::out_of_range for an index outside 1 to 1400, as do row and marked.
    return alwaysDeleted(index) || record(index).deletedMark();
}

bool IotaDatabase::isUnissued(int index) const {
    return record(index).unissued();
}

void IotaDatabase::setStatus(int index, char letter) {
    Row& r = row(index);
    if (r.rec.Status == letter)
        return;
    r.rec.Status = letter;
    r.marks.set(icStatus);
}

void IotaDatabase::setRegion(int index, char letter) {
    Row& r = row(index);
    if (r.rec.Region == letter)
        return;
    r.rec.Region = letter;
    r.marks.set(icRegion);
}

void IotaDatabase::setDxcc(int index, std::string_view text) {
    // Cut before upper-casing and padding. For example, "vp8xyz" becomes "VP8X", and "3y" becomes
    // "3Y" followed by two blanks.
    std::string dxcc = upper(text.substr(0, kIotaDxccLength));
    dxcc.resize(kIotaDxccLength, ' ');
    Row& r = row(index);
    if (r.rec.Dxcc == dxcc)
        return;
    r.rec.Dxcc = dxcc;
    r.marks.set(icDxcc);
}

void IotaDatabase::setName(int index, std::string_view text) {
    // Unlike the prefix, the name keeps its case.
    std::string name(text.substr(0, kIotaNameLength));
    name.resize(kIotaNameLength, ' ');
    Row& r = row(index);
    if (r.rec.Name == name)
        return;
    r.rec.Name = name;
    r.marks.set(icName);
}

bool IotaDatabase::marked(int index, IotaColumn column) const {
    return rows_.at(static_cast<std::size_t>(index - 1)).marks.test(column);
}

bool IotaDatabase::hasChanges() const {
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.marks.any(); });
}

void IotaDatabase::clearMarks() {
    for (auto& r : rows_)
        r.marks.reset();
}

void IotaDatabase::changed() const {
    if (listener_)
        listener_();
}

} // namespace veluna
