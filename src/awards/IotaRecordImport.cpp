#include "IotaRecordImport.h"

#include "AdifField.h"
#include "IotaDatabase.h"
#include "IotaReferenceSearch.h"
#include "QsoStatus.h"
#include "TextUtil.h"

namespace veluna {

namespace {

// "NOT" with the three bytes after it, again and again; then the first "SSA-" and the first "NAC", which
// would otherwise read as SA and NA references.
std::string cleaned(std::string text) {
    for (std::size_t at; (at = text.find("NOT")) != std::string::npos;)
        text.erase(at, 6);
    for (const char* word : {"SSA-", "NAC"})
        if (const std::size_t at = text.find(word); at != std::string::npos)
            text.erase(at, std::string_view(word).size());
    return text + "        ";
}

} // namespace

int IotaRecordImport::findReference(std::string_view text, std::string_view call) {
    // Blocks are counted from 0 here: EU 0, AF 1, AN 2 ... SA 6.
    const auto implausible = [call](int block) {
        const bool italian = call.starts_with('I');
        const bool spanish = call.size() >= 2 && call[0] == 'E' && call[1] >= 'A' && call[1] <= 'H';
        const bool russian = call.starts_with('R') || call.starts_with('U');
        return ((italian || spanish) && block > 1) || (russian && block == 6);
    };
    return IotaReferenceSearch::find(cleaned(std::string(text)), false, implausible).index;
}

int IotaRecordImport::ImportIotaRecord(std::string_view record) {
    std::string text = GetAdifField(record, "IOTA");
    if (text.empty())
        text = GetAdifField(record, "COMMENT");
    if (text.empty())
        return 0;
    const int index = findReference(text, trim(GetAdifField(record, "CALL")));
    if (index == 0)
        return 0;
    const char before = database_.record(index).Status;
    const char after = raisedStatus(before, trim(GetAdifField(record, "QSL_RCVD")) == "Y");
    if (after == before)
        return 0;
    database_.setStatus(index, after);
    return 1;
}

} // namespace veluna
