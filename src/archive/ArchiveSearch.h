#pragma once

// The archive search: the records of one archive that meet the active criteria, newest first. The file is
// read from its end in blocks of 1000 records; after each block the caller may serve its user interface
// and cancel. At most 10 000 rows are listed.

#include "SearchCriteria.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace veluna {

class LanguageText;

enum class SearchStatus { Finished, LimitReached, Cancelled, InvalidBand, CannotOpen, Empty };

struct SearchOutcome {
    SearchStatus status = SearchStatus::Finished;
    std::vector<std::string> rows; // record texts, newest first
};

// Called after each block with the rows found so far; false cancels the search.
using SearchProgress = std::function<bool(const std::vector<std::string>& rows)>;

class ArchiveSearch {
public:
    static constexpr std::size_t kBlockRecords = 1000;
    static constexpr std::size_t kMaxRows = 10000;

    explicit ArchiveSearch(const std::filesystem::path& dataFolder) : dataFolder_(dataFolder) {}

    SearchOutcome run(const SearchCriteria& criteria, const SearchProgress& progress = {}) const;

private:
    std::filesystem::path dataFolder_;
};

// The archive's file name in messages: "DXINFO.DAT" ...
std::string searchFileName(SearchScope scope);
// The message box text of an outcome that lists nothing (invalid band, archive that cannot be opened,
// empty archive, nothing found); empty when rows were listed or the search was cancelled.
std::string searchMessage(const SearchOutcome& outcome, SearchScope scope, const LanguageText& texts);
// The result window's status: "DX : ", "ANN : ", "CHAT : " or "TALK : " and the number of rows.
std::string searchStatusText(SearchScope scope, std::size_t rows);
// The title of the search of a scope.
const std::string& searchTitle(SearchScope scope, const LanguageText& texts);

} // namespace veluna
