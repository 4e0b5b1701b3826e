/*
 * Searches one archive, chosen by the scope, for records that meet the criteria. After the band is
 * checked it opens an ArchiveReader and reads blocks of up to kBlockRecords from the end back to
 * the start. Each block is walked backwards, so the rows come out newest first, and each record
 * text is tested by SearchMatcher. The search stops at kMaxRows, or when progress returns false
 * between blocks. The helper functions turn an outcome and a scope into the message, the status
 * line and the title drawn from LanguageText.
 */
#include "ArchiveSearch.h"

#include "ArchiveReader.h"
#include "LanguageText.h"
#include "SearchMatcher.h"

namespace veluna {

namespace {
constexpr int kArchiveEmpty = 56;
constexpr int kDxSearchTitle = 71;
constexpr int kNothingFound = 77;
constexpr int kInvalidBand = 78;
constexpr int kArchiveCannotBeOpened = 321;
} // namespace

SearchOutcome ArchiveSearch::run(const SearchCriteria& criteria, const SearchProgress& progress) const {
    SearchOutcome outcome;
    // A band that is given but not accepted ends the search before any file is opened.
    if (const auto band = criteria.band(); band && !searchBand(*band)) {
        outcome.status = SearchStatus::InvalidBand;
        return outcome;
    }
    const ArchiveFile archive(dataFolder_, searchArchive(criteria.scope()));
    const std::size_t size = archive.recordSize();
    ArchiveReader reader(archive.path(), size);
    if (!reader.isOpen()) {
        outcome.status = SearchStatus::CannotOpen;
        return outcome;
    }
    std::uint64_t end = reader.recordCount();
    if (end == 0) {
        outcome.status = SearchStatus::Empty;
        return outcome;
    }
    const SearchMatcher matcher(criteria);
    std::string block;
    while (end > 0) {
        // For example, end 2500 reads records 1500 to 2499, then 500 to 1499, then 0 to 499.
        const std::uint64_t first = end > kBlockRecords ? end - kBlockRecords : 0;
        block.clear();
        const std::size_t n = reader.readRecords(first, static_cast<std::size_t>(end - first), block);
        // Only the n records actually read are examined, from n - 1 down to 0.
        for (std::size_t i = n; i-- > 0;) {
            const std::string_view text = ArchiveReader::text(std::string_view(block).substr(i * size, size));
            if (!matcher.matches(text))
                continue;
            outcome.rows.emplace_back(text);
            // The limit is checked after each added row, so the list holds exactly kMaxRows when
            // the search stops there.
            if (outcome.rows.size() == kMaxRows) {
                outcome.status = SearchStatus::LimitReached;
                return outcome;
            }
        }
        end = first;
        // progress is not called after the last block, and an empty function never cancels. A
        // cancelled outcome keeps the rows found so far.
        if (end > 0 && progress && !progress(outcome.rows)) {
            outcome.status = SearchStatus::Cancelled;
            return outcome;
        }
    }
    // The status is still the default Finished, whether or not any rows matched.
    return outcome;
}

std::string searchFileName(SearchScope scope) {
    return archiveBaseName(searchArchive(scope)) + ".DAT";
}

std::string searchMessage(const SearchOutcome& outcome, SearchScope scope, const LanguageText& texts) {
    switch (outcome.status) {
    case SearchStatus::InvalidBand:
        return texts[kInvalidBand];
    case SearchStatus::CannotOpen:
        return texts[kArchiveCannotBeOpened] + ": " + searchFileName(scope);
    case SearchStatus::Empty:
        return texts[kArchiveEmpty];
    case SearchStatus::Finished:
        // A finished search that listed rows needs no message.
        return outcome.rows.empty() ? texts[kNothingFound] : std::string();
    case SearchStatus::LimitReached:
    case SearchStatus::Cancelled:
        break;
    }
    return {};
}

std::string searchStatusText(SearchScope scope, std::size_t rows) {
    static const char* const kNames[] = {"DX : ", "ANN : ", "CHAT : ", "TALK : "};
    // The table is indexed by the scope's underlying value minus one.
    return kNames[static_cast<int>(scope) - 1] + std::to_string(rows);
}

const std::string& searchTitle(SearchScope scope, const LanguageText& texts) {
    switch (scope) {
    case SearchScope::Dx:
        return texts[kDxSearchTitle];
    case SearchScope::Ann:
        return texts.annSearchTitle();
    case SearchScope::Chat:
        return texts.chatSearchTitle();
    case SearchScope::Talk:
        return texts.talkSearchTitle();
    }
    // Reached only for a value outside the enumerators.
    return texts[kDxSearchTitle];
}

} // namespace veluna
