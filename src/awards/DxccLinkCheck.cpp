#include "DxccLinkCheck.h"

#include "DxccDatabase.h"
#include "TextUtil.h"

namespace veluna {

bool linkNamesCurrentEntity(const DxccDatabase& db, std::string_view prefix) {
    const std::string key = padRight(prefix, kDxccPrefixLength);
    for (int n = 1; n <= db.count(); ++n) {
        const TDxccRec& rec = db.record(n);
        // An entity deleted from the list may share its prefix with a current one further on.
        if (!rec.deleted() && padRight(rec.Prefix, kDxccPrefixLength) == key)
            return true;
    }
    return false;
}

} // namespace veluna
