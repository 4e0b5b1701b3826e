#pragma once

// The operator's DXCC database in memory: the entities in file order (numbered from 1), the change marks of
// the DXCC window and its sort-needed flag, with loading from and saving to DXCC.DAT. The grading of spots
// and the start-up comparison with the country table work on this class from outside.

#include "TDxccRec.h"

#include <bitset>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

class LanguageText;
class UserNotifier;

enum class DxccAddResult {
    Added,
    BlankPending, // an entity added earlier still has no prefix
    Full,         // the database holds its 400 entities
};

class DxccDatabase {
public:
    static constexpr int kMaxRecords = 400;
    static constexpr int kGridColumns = 17; // prefix, name and the fifteen letter columns
    static constexpr const char* kFileName = "DXCC.DAT";
    static constexpr const char* kBackupName = "DXCC.BAK";
    static constexpr const char* kSeedName = "DXCC.RAW";

    int count() const { return static_cast<int>(rows_.size()); }
    // Entity n, 1 <= n <= count().
    const TDxccRec& record(int n) const { return rows_.at(static_cast<std::size_t>(n - 1)).rec; }
    TDxccRec& record(int n) { return rows_.at(static_cast<std::size_t>(n - 1)).rec; }
    std::vector<TDxccRec> records() const;

    // Reads DXCC.DAT from the data folder, replacing the whole database and clearing the editing state. On
    // failure the database stays as it was and error says why. A file longer than 400 entities is kept
    // whole: the limit only bounds additions.
    bool LoadDxcc(const std::filesystem::path& dataFolder, std::string* error = nullptr);

    // Writes the database to DXCC.DAT, the previous file becoming DXCC.BAK: sorts first when sorting is
    // needed and drops an added entity whose prefix was never filled in (it sorts to the top). Either file
    // is at every instant a complete old or new file. On failure nothing in memory changes.
    bool save(const std::filesystem::path& dataFolder, std::string* error = nullptr);

    // Sorts by prefix (byte-wise over the blank-filled four bytes, a blank first) with the exchange sort the
    // file order has always come from, so that entities with equal prefixes keep the order it gives them.
    // The change marks move with their entities.
    void sortByPrefix();

    // Inserts a blank entity at grid row `row` (clipped to 1 .. count() + 1) and sets the sort-needed flag.
    // The window switches to editing mode when this gives Added.
    DxccAddResult AddCountry(int row);

    // Asks the operator (language entry 91) and removes the entity at grid row `row` on OK. True when it
    // was removed.
    bool DelCountry(int row, UserNotifier& notifier, const LanguageText& texts);
    // Removes entity `row` without asking; sets the sort-needed flag.
    void removeRecord(int row);

    // Appends an entity (the ADIF import's deleted entities); false when the database is full.
    bool append(const TDxccRec& rec);

    // The first entity whose prefix, cut to the length of the sought prefix, equals it; 0 when none (also
    // for an empty prefix). A sought "K" finds "K   " before "KH6 " in a sorted database.
    int FindDxccRecord(std::string_view prefix) const;
    // The first entity whose blank-filled prefix equals the blank-filled key in all four bytes; 0 when
    // none.
    int findExact(std::string_view key) const;

    // Edits as the DXCC window makes them; each change sets its change mark. A prefix is upper-cased, cut
    // and blank-filled to 4 and also sets the sort-needed flag; a name is cut and blank-filled to 20.
    void setPrefix(int row, std::string_view text);
    void setName(int row, std::string_view text);
    void setPaper(int row, DxccColumn column, char letter);
    void setLotw(int row, DxccColumn column, char letter);

    // Editing state. Grid column 0 is the prefix, 1 the name, 2 + c the letter column c.
    bool sortNeeded() const { return sortNeeded_; }
    void setSortNeeded() { sortNeeded_ = true; }
    bool paperMarked(int row, int gridColumn) const;
    bool lotwMarked(int row, int gridColumn) const;
    // Any change mark or the sort-needed flag: closing the window asks whether to save.
    bool hasChanges() const;
    void clearMarks();

    // Called after the entities were reordered, inserted, removed or reloaded, so that the window rebuilds
    // its grid.
    void setListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    using Marks = std::bitset<kGridColumns>;
    struct Row {
        TDxccRec rec;
        Marks paper;
        Marks lotw;
    };

    static void exchangeSort(std::vector<Row>& rows);
    void changed() const;
    Row& row(int n) { return rows_.at(static_cast<std::size_t>(n - 1)); }

    std::vector<Row> rows_;
    bool sortNeeded_ = false;
    std::function<void()> listener_;
};

} // namespace veluna
