/*
 * Scans a spot comment for an IOTA reference and grades the spot by the operator's status for it.
 * workingText first strips the negated phrases. An explicit new-reference mention ends the check
 * with "NEW". Otherwise IotaReferenceSearch::find gets the text and a filter that rejects
 * continents the callsign cannot be on. The found record's status letter then sets the grade, and
 * the shared last-reference indices are updated for the IOTA and alarm windows.
 */
#include "IotaCommentCheck.h"

#include "IotaDatabase.h"
#include "IotaReferenceSearch.h"
#include "TSettings.h"
#include "TextUtil.h"

namespace veluna {

namespace {

void eraseFirst(std::string& w, std::string_view what) {
    const auto at = w.find(what);
    if (at != std::string::npos)
        w.erase(at, what.size());
}

bool contains(const std::string& w, std::string_view what) {
    return w.find(what) != std::string::npos;
}

constexpr int kBlockEU = 0;
constexpr int kBlockAF = 1;
constexpr int kBlockSA = 6;

// The continents a callsign cannot be spotted on with an island reference.
bool implausible(std::string_view call, int block) {
    const char first = call.empty() ? ' ' : call[0];
    const char second = call.size() > 1 ? call[1] : ' ';
    if (first == 'I' && block > kBlockAF)
        return true;
    if (first == 'E' && second >= 'A' && second <= 'H' && block > kBlockEU)
        return true;
    return (first == 'R' || first == 'U') && block == kBlockSA;
}

} // namespace

bool IotaCommentCheck::wanted(const TSettings& settings, std::string_view comment, int grade) {
    return settings.IOTA && !comment.empty() && grade < 4;
}

std::string IotaCommentCheck::workingText(std::string_view comment) {
    std::string w = upper(comment.substr(0, kCommentBytes));
    eraseFirst(w, "NOT NEW IOTA");
    eraseFirst(w, "NO NEW IOTA");
    // Each pass erases "NOT" and the three bytes after it, and the search restarts from the
    // beginning, so every occurrence goes. Near the end of the text the erase just stops at the
    // end.
    for (auto at = w.find("NOT"); at != std::string::npos; at = w.find("NOT"))
        w.erase(at, 6);
    eraseFirst(w, "SSA-");
    eraseFirst(w, "NAC");
    return w;
}

IotaCheckOutput IotaCommentCheck::CheckIotaComment(const IotaCheckInput& input) {
    IotaCheckOutput out;
    out.Grade = input.grade;

    std::string w = workingText(input.comment);
    // "NEW IOTA" counts only when no thanks form ("TNX NEW IOTA" or "TKS NEW IOTA") occurs
    // anywhere in the text. "IOTA NEW" always counts.
    if ((contains(w, "NEW IOTA") && !contains(w, "TNX NEW IOTA") && !contains(w, "TKS NEW IOTA")) ||
        contains(w, "IOTA NEW")) {
        out.IotaRef = "NEW";
        out.Grade = kGradeIotaMissing;
        return out;
    }
    // The eight blanks are appended only after the new-mention test, so they never affect it.
    w.append(8, ' ');

    const std::string call(input.call);
    const auto found =
        IotaReferenceSearch::find(w, true, [&call](int block) { return implausible(call, block); });
    out.IotaRef = found.ref;
    if (found.isNew) {
        out.Grade = kGradeIotaMissing;
        return out;
    }
    // No reference was found: the grade stays as given and the last-reference indices are left
    // alone.
    if (found.index == 0)
        return out;

    out.index = found.index;
    const char status = upperChar(database_.record(found.index).Status);
    // 'W' status raises the grade to 10 only from grade 1; an input grade of 2 or 3 is kept.
    if (status == kNotWorked || status == 'R')
        out.Grade = kGradeIotaMissing;
    else if ((status == kWorked || status == 'X') && out.Grade == 1)
        out.Grade = kGradeIotaWorked;
    // found is updated for every reference found, but alarm only when the grade ends at 10 or 11.
    last_.found = found.index;
    if (out.Grade == kGradeIotaWorked || out.Grade == kGradeIotaMissing) {
        last_.alarm = found.index;
        out.alarmContext = input.spot;
    }
    return out;
}

} // namespace veluna
