/*
 * Lays a PrintJob out as pages, each opened by the same header block, and joins them into printer
 * text with CRLF line ends and a form feed after every page.
 */
#include "PrintPager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace veluna {

// A page length below kHeaderLines + 1 is raised to it, so every page holds at least one line. The
// callsign is cut at its first '/' and kept whole when it has none.
PrintPager::PrintPager(int prLen, std::string myCall, double dateTime)
    : prLen_(std::max(prLen, kHeaderLines + 1)), call_(myCall.substr(0, myCall.find('/'))),
      dateTime_(dateTime) {}

std::string PrintPager::dateTimeText(double dateTime) {
    // To the minute (half a second up against the rounding of the day fraction).
    const auto minutesTotal = static_cast<long long>(std::floor(dateTime * 24 * 60 + 0.5 / 60));
    // Rounds down for negatives too: minutesTotal -1 gives day -1 and minute 1439, which is 23:59.
    const long long dayCount =
        minutesTotal >= 0 ? minutesTotal / (24 * 60) : (minutesTotal - 24 * 60 + 1) / (24 * 60);
    const int minutes = static_cast<int>(minutesTotal - dayCount * 24 * 60);
    // Day 0 is 1899-12-30, 25569 days before 1970-01-01.
    const std::chrono::year_month_day ymd{
        std::chrono::sys_days{std::chrono::days{static_cast<int>(dayCount - 25569)}}};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), minutes / 60,
                  minutes % 60);
    return text;
}

std::string PrintPager::headerLine(const std::string& title, int page) const {
    std::string left = dateTimeText(dateTime_) + "   " + title + "   " + call_;
    const std::string number = std::to_string(page);
    // The page number ends at column kWidth when three blanks still fit before it; otherwise it
    // follows three blanks.
    if (left.size() + 3 + number.size() < kWidth)
        left.resize(kWidth - number.size(), ' ');
    else
        left += "   ";
    return left + number;
}

std::vector<std::vector<PrintLine>> PrintPager::pages(const PrintJob& job) const {
    std::vector<std::vector<PrintLine>> result;
    const std::size_t perPage = static_cast<std::size_t>(prLen_ - kHeaderLines);
    std::size_t next = 0;
    // do-while gives an empty job one page with its header.
    do {
        std::vector<PrintLine> page;
        page.push_back({headerLine(job.title, static_cast<int>(result.size()) + 1)});
        page.push_back({""});
        page.push_back({job.headings});
        page.push_back({std::string(kWidth, '=')});
        for (std::size_t n = 0; n < perPage && next < job.lines.size(); ++n)
            page.push_back(job.lines[next++]);
        result.push_back(std::move(page));
    } while (next < job.lines.size());
    return result;
}

std::string PrintPager::text(const PrintJob& job) const {
    std::string out;
    for (const auto& page : pages(job)) {
        for (const PrintLine& line : page)
            out += line.text + "\r\n";
        out += kFormFeed;
    }
    return out;
}

} // namespace veluna
