/*
 * Builds print jobs for the award windows as fixed-width text lines. Each method fills in a title
 * from AwardTitles, a headings line, and body lines whose columns line up under those headings.
 * The helpers share column widths so that heading rows and value rows of the statistics tables
 * align. The IOTA award lines carry a print style beside their text.
 */
#include "AwardPrintouts.h"

#include "AwardTitles.h"
#include "IotaBlocks.h"
#include "IotaDatabase.h"
#include "LanguageText.h"
#include "TDxccRec.h"
#include "TextUtil.h"

namespace veluna {

namespace {

// One DXCC status column of the printout: its heading text, and the width that both the heading
// and the letters are right-aligned in.
struct LetterColumn {
    const char* heading;
    std::size_t width;
};

// CW SSB DI 160 80 40 30 20 17 15 12 10 6 2 SAT, each right-aligned in its width.
constexpr LetterColumn kLetterColumns[kDxccColumns] = {
    {"CW", 3}, {"SSB", 4}, {"DI", 3}, {"160", 4}, {"80", 3}, {"40", 3}, {"30", 3}, {"20", 3},
    {"17", 3}, {"15", 3},  {"12", 3}, {"10", 3},  {"6", 3},  {"2", 3},  {"SAT", 4}};
// Statistics tables use a 12-character row heading, then each count right-aligned in 7 characters.
// For example, heading "A" with counts 5 and 123 gives "A" and 11 blanks, six blanks and "5", then
// four blanks and "123".
constexpr std::size_t kCountWidth = 7;
constexpr std::size_t kRowHeadingWidth = 12;

std::string countsLine(const std::string& heading, const std::vector<long>& values) {
    std::string line = padRight(heading, kRowHeadingWidth);
    for (const long v : values)
        line += padLeft(std::to_string(v), kCountWidth);
    return line;
}

std::string countsHeadings(const std::string& first, const std::vector<std::string>& columns) {
    std::string line = padRight(first, kRowHeadingWidth);
    for (const auto& c : columns)
        line += padLeft(c, kCountWidth);
    return line;
}

// Counts are taken in kStatColumns order, the same order statHeadings uses, so each value falls
// under its heading.
std::vector<long> values(const StatCounts& c) {
    std::vector<long> v;
    for (const StatColumn column : kStatColumns)
        v.push_back(c.value(column));
    return v;
}

std::vector<std::string> statHeadings() {
    std::vector<std::string> h;
    for (const StatColumn column : kStatColumns)
        h.emplace_back(statColumnHeading(column));
    return h;
}

// The fallback empty mark and normal style only apply to a state outside the three listed.
const char* mark(AwardState state) {
    switch (state) {
    case AwardState::Reached:
        return "[X] ";
    case AwardState::WithinReach:
        return "[/] ";
    case AwardState::OutOfReach:
        return "[ ] ";
    }
    return "";
}

PrintStyle style(AwardState state) {
    switch (state) {
    case AwardState::Reached:
        return PrintStyle::Bold;
    case AwardState::WithinReach:
        return PrintStyle::Italic;
    case AwardState::OutOfReach:
        return PrintStyle::StruckOut;
    }
    return PrintStyle::Normal;
}

} // namespace

PrintJob AwardPrintouts::dxccDatabase(const std::vector<TDxccRec>& records, DxccDisplay display,
                                      const TSettings& settings, const LanguageText& texts) {
    PrintJob job;
    job.title = AwardTitles::dxccWindow(settings, texts, display);
    // The prefix field is padded after "Pfx  " and the name heading is cut and padded to the name
    // length, so the letter headings start where each row's letters start.
    job.headings = "Pfx  " + padRight(cut(texts[82], kDxccNameLength), kDxccNameLength) + " ";
    for (const LetterColumn& c : kLetterColumns)
        job.headings += padLeft(c.heading, c.width);
    for (const TDxccRec& rec : records) {
        std::string line = padRight(cut(rec.Prefix, kDxccPrefixLength), kDxccPrefixLength) + " " +
                           padRight(cut(rec.Name, kDxccNameLength), kDxccNameLength) + " ";
        for (int c = 0; c < kDxccColumns; ++c)
            line += padLeft(std::string(1, upperChar(DxccDisplayLetters::shown(
                                               rec, static_cast<DxccColumn>(c), display))),
                            kLetterColumns[c].width);
        job.lines.push_back({line});
    }
    return job;
}

PrintJob AwardPrintouts::iotaDatabase(const IotaDatabase& db, const TSettings& settings,
                                      const LanguageText& texts) {
    PrintJob job;
    job.title = AwardTitles::iotaWindow(settings, texts);
    job.headings = padRight(cut(texts[108], 7), 8) + padRight(cut(texts[104], 7), 8) + "DXCC  " +
                   padRight(cut(texts[109], kIotaNameLength), kIotaNameLength) + " Reg";
    // References run from 1 to kIotaRecords. Unissued ones get no line, so gaps appear only in the
    // numbering, never as blank rows.
    for (int index = 1; index <= kIotaRecords; ++index) {
        if (db.isUnissued(index))
            continue;
        const TIotaRec& rec = db.record(index);
        job.lines.push_back(
            {padRight(IotaBlocks::referenceText(index), 8) + "   " + std::string(1, rec.Status) + "    " +
             padRight(cut(rec.Dxcc, kIotaDxccLength), kIotaDxccLength) + "  " +
             padRight(cut(rec.Name, kIotaNameLength), kIotaNameLength) + "  " + std::string(1, rec.Region)});
    }
    return job;
}

PrintJob AwardPrintouts::dxccStatistics(const DxccStatistics& s, DxccGroup group, DxccDisplay display,
                                        const LanguageText& texts) {
    PrintJob job;
    job.title = AwardTitles::dxccStatistics(texts, display);
    job.headings = countsHeadings(texts[103], statHeadings());
    job.lines.push_back({AwardTitles::groupName(texts, group) + "   " + texts[96] + ": " +
                         std::to_string(s.entities(group))});
    job.lines.push_back({""});
    for (int row = 0; row < kDxccStatRows; ++row)
        job.lines.push_back({countsLine(DxccStatistics::rowLabel(row, texts), values(s.counts(group, row)))});
    return job;
}

PrintJob AwardPrintouts::iotaStatistics(const IotaStatistics& s, const std::vector<IotaAward>& awards,
                                        const LanguageText& texts) {
    PrintJob job;
    job.title = AwardTitles::iotaStatistics(texts);
    // The IOTA table has an extra first column, the number of references in the row, ahead of the
    // stat counts; the empty first heading leaves the row-heading field blank.
    std::vector<std::string> headings{"#"};
    for (const auto& h : statHeadings())
        headings.push_back(h);
    job.headings = countsHeadings("", headings);
    for (int row = 0; row < kIotaStatRows; ++row) {
        std::vector<long> v{s.row(row).references};
        for (const long x : values(s.row(row).counts))
            v.push_back(x);
        job.lines.push_back({countsLine(IotaStatistics::rowLabel(row), v)});
    }
    job.lines.push_back({""});
    job.lines.push_back({texts[112]});
    for (const IotaAward& award : awards)
        job.lines.push_back({mark(award.state) + award.printedName, style(award.state)});
    return job;
}

PrintJob AwardPrintouts::countList(const std::string& title, const std::vector<std::string>& items,
                                   std::size_t perLine) {
    PrintJob job;
    job.title = title;
    // The headings line holds only the number of items: "3" for three items, and "0" with no lines
    // for an empty list.
    job.headings = std::to_string(items.size());
    std::size_t width = 0;
    // Every item is padded to the longest one so that columns line up across lines. For example,
    // "K", "DL" and "VK9X" at two per line give "K    DL" and "VK9X" once trailing blanks are
    // trimmed.
    for (const auto& item : items)
        width = std::max(width, item.size());
    for (std::size_t at = 0; at < items.size(); at += perLine) {
        std::string line;
        for (std::size_t i = at; i < items.size() && i < at + perLine; ++i)
            line += (i > at ? " " : "") + padRight(items[i], width);
        job.lines.push_back({trimRight(line)});
    }
    return job;
}

} // namespace veluna
