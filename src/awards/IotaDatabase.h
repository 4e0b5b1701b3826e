#pragma once

// The operator's IOTA database in memory: the 1400 records of IOTA.DAT (numbered from 1, a reference's
// record being its number within its continent block) and the change marks of the IOTA window, with loading
// from and saving to IOTA.DAT.

#include "IotaBlocks.h"
#include "TIotaRec.h"

#include <array>
#include <bitset>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

// The editable columns of the IOTA window.
enum IotaColumn { icStatus, icDxcc, icName, icRegion, kIotaColumns };

class IotaDatabase {
public:
    static constexpr const char* kFileName = "IOTA.DAT";
    static constexpr const char* kBackupName = "IOTA.BAK";
    static constexpr const char* kSeedName = "IOTA.RAW";

    // The references that count as deleted whatever their record holds: EU-098, EU-154, AF-034, AF-055,
    // AF-071, AS-034, AS-035, AS-052 and OC-061.
    static constexpr std::array<int, 9> kAlwaysDeleted = {98, 154, 254, 275, 291, 474, 475, 492, 1011};

    // 1400 blank records until something is loaded.
    IotaDatabase();

    // Record `index`, 1 <= index <= 1400.
    const TIotaRec& record(int index) const { return rows_.at(static_cast<std::size_t>(index - 1)).rec; }
    TIotaRec& record(int index) { return rows_.at(static_cast<std::size_t>(index - 1)).rec; }
    std::vector<TIotaRec> records() const;
    // Replaces all 1400 records (fewer are completed with blank records) and clears the change marks.
    void assign(const std::vector<TIotaRec>& records);

    // Reads records 1 to 1400 of IOTA.DAT in the data folder and clears the change marks. A file shorter
    // than 1400 records or unreadable leaves the database as it was and says why in error.
    bool LoadIota(const std::filesystem::path& dataFolder, std::string* error = nullptr);
    // Writes the 1400 records to IOTA.DAT, the previous file becoming IOTA.BAK; either file is at every
    // instant a complete old or new file. Clears the change marks when it succeeded.
    bool SaveIota(const std::filesystem::path& dataFolder, std::string* error = nullptr);

    static bool alwaysDeleted(int index);
    // A deleted reference: one of the nine above, or a name beginning with '*'.
    bool isDeleted(int index) const;
    // A reference not issued yet: its name begins with a blank.
    bool isUnissued(int index) const;

    // Edits as the IOTA window makes them; a changed value sets its change mark. The prefix is upper-cased,
    // cut and blank-filled to 4, the name cut and blank-filled to 50.
    void setStatus(int index, char letter);
    void setRegion(int index, char letter);
    void setDxcc(int index, std::string_view text);
    void setName(int index, std::string_view text);
    bool marked(int index, IotaColumn column) const;
    bool hasChanges() const;
    void clearMarks();

    // Called after the records were reloaded or replaced, so that the window rebuilds its grid.
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    struct Row {
        TIotaRec rec;
        std::bitset<kIotaColumns> marks;
    };
    Row& row(int index) { return rows_.at(static_cast<std::size_t>(index - 1)); }
    void changed() const;

    std::vector<Row> rows_;
    std::function<void()> listener_;
};

} // namespace veluna
