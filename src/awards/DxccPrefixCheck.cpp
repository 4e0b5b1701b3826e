/*
 * Checks every current entity's prefix against the country table at start-up. It then either
 * repairs the single known case in place or warns about the rest.
 */
#include "DxccPrefixCheck.h"

#include "CountryPrefixList.h"
#include "DxccDatabase.h"
#include "LanguageText.h"
#include "TextUtil.h"
#include "UserNotifier.h"

namespace veluna {

std::vector<std::string> CheckDxccPrefixes(DxccDatabase& database, const CountryPrefixList& prefixes,
                                           const std::filesystem::path& dataFolder, const LanguageText& texts,
                                           UserNotifier& notifier) {
    std::vector<int> unmatched;
    for (int n = 1; n <= database.count(); ++n) {
        const TDxccRec& rec = database.record(n);
        if (rec.deleted())
            continue;
        // The prefix is cut and then padded to four bytes so that it matches the blank-filled form
        // the country table is looked up by.
        if (!prefixes.contains(padRight(cut(rec.Prefix, 4), 4)))
            unmatched.push_back(n);
    }
    if (unmatched.empty())
        return {};
    // The repair applies only when "SY" is the sole unmatched prefix. If there are other unmatched
    // prefixes as well, "SY" is reported with them and left as it is.
    if (unmatched.size() == 1 && padRight(database.record(unmatched[0]).Prefix, 4) == "SY  ") {
        database.setPrefix(unmatched[0], "SV/A");
        // Changing the prefix can move the entity in the sorted order, so the database is marked
        // for sorting before it is saved.
        database.setSortNeeded();
        database.save(dataFolder);
        return {};
    }
    std::vector<std::string> reported;
    std::string text = texts[106] + ": ";
    // Prefixes are trimmed and joined with commas after the language text. For example, "XX  " and
    // "YY  " give "…: XX,YY".
    for (std::size_t i = 0; i < unmatched.size(); ++i) {
        reported.push_back(trimRight(database.record(unmatched[i]).Prefix));
        text += (i ? "," : "") + reported.back();
    }
    notifier.show(BoxKind::Warning, text);
    return reported;
}

} // namespace veluna
