/*
 * Sorts the result rows ascending on one fixed column chosen by SearchSort. Each row's key is
 * computed once, as a number for frequency, date and time, or as text for the other choices. An
 * index array is then stable-sorted on the keys, and the rows are moved into that order.
 */
#include "SearchResultSort.h"

#include "TextUtil.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <numeric>

namespace veluna {

namespace {

// The result of from_chars is not checked, so a text that does not begin with a number counts as
// 0, and "14.0x" counts as 14.
double number(const std::string& text) {
    const std::string t = trim(text);
    double value = 0;
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

// "dd-Mon-yy" as yyyymmdd; two-digit years are read as 1950 to 2049; 0 when it is no date.
double dateKey(const std::string& text) {
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::size_t dash = text.find('-');
    // The month needs a dash at dash + 4, so at least "d-Mon" must be present.
    if (dash == std::string::npos || dash + 5 > text.size() || text[dash + 4] != '-')
        return 0;
    const std::string month = text.substr(dash + 1, 3);
    // Month names are compared case-sensitively, so "mar" is no month.
    const auto found = std::find_if(kMonths.begin(), kMonths.end(),
                                    [&](const char* m) { return std::strcmp(m, month.c_str()) == 0; });
    const int day = static_cast<int>(number(text.substr(0, dash)));
    const int yy = static_cast<int>(number(text.substr(dash + 5)));
    if (found == kMonths.end() || day < 1 || day > 31 || yy < 0 || yy > 99)
        return 0;
    const int year = yy < 50 ? 2000 + yy : 1900 + yy;
    // "05-Mar-24" gives 2024 * 10000 + 3 * 100 + 5 = 20240305, and "17-Jun-87" gives 19870617, so
    // these numbers order like dates.
    return year * 10000.0 + static_cast<double>(found - kMonths.begin() + 1) * 100 + day;
}

} // namespace

void sortSearchRows(std::vector<std::string>& rows, SearchSort sort) {
    // Only one of numbers or texts is filled, according to the sort; the other keeps its defaults
    // and is never compared.
    std::vector<double> numbers(rows.size());
    std::vector<std::string> texts(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& r = rows[i];
        switch (sort) {
        case SearchSort::Qrg:
            numbers[i] = number(column(r, 1, 9));
            break;
        case SearchSort::DxCall:
            texts[i] = column(r, 12, 23);
            break;
        case SearchSort::Date:
            numbers[i] = dateKey(column(r, 24, 32));
            break;
        case SearchSort::Utc:
            numbers[i] = number(column(r, 34, 37));
            break;
        case SearchSort::Comment:
            texts[i] = column(r, 40, 51);
            break;
        case SearchSort::Logger:
            texts[i] = column(r, 69, 80);
            break;
        }
    }
    const bool numeric = sort == SearchSort::Qrg || sort == SearchSort::Date || sort == SearchSort::Utc;
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so rows with equal keys keep the order they came in; texts are compared byte by
    // byte.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return numeric ? numbers[a] < numbers[b] : texts[a] < texts[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

} // namespace veluna
