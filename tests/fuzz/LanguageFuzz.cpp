// libFuzzer target: language files through the entry reader, and their lines as the count label's format.
//
// Input: the file. A file that reads keeps every entry within its capacity. Every line of the file (the first
// 16) is also tried as the format of the LoTW count label and as a format of one number: language files
// travel between users, so whatever a line holds, the text made from it stays within a small bound of the
// format's own length.

#include "FuzzSupport.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace veluna;
using namespace veluna::fuzz;

namespace {

// What one conversion may add to the format's length: width and precision are at most 64 each; the largest
// number has 309 digits before its point, a separator for every three of them, a sign and an exponent. A
// format may show the number more than once ("%0:n ... %0:n"), so the bound grows with its conversions.
constexpr std::size_t kLongestAddition = 64 + 64 + 309 + 103 + 16;

std::size_t longestText(std::string_view format) {
    return format.size() +
           static_cast<std::size_t>(std::count(format.begin(), format.end(), '%')) * kLongestAddition;
}

const double kNumbers[] = {0.0,
                           -1.0,
                           1234567.0,
                           0.5,
                           -9.87e17,
                           1e300,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
const long long kCounts[] = {0, 1, 999, 1000, 123456789, -42, std::numeric_limits<long long>::max()};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(asText(data, size));
    LanguageText table;
    if (readLanguageEntries(content, table))
        for (int n = 1; n <= LanguageText::kEntries; ++n)
            require(table[n].size() <= LanguageText::capacity(n), "entry over its capacity");

    std::size_t at = 0;
    for (int line = 0; line < 16 && at <= content.size(); ++line) {
        std::size_t end = content.find('\n', at);
        if (end == std::string::npos)
            end = content.size();
        const std::string_view format = std::string_view(content).substr(at, end - at);
        at = end + 1;
        for (const double value : kNumbers)
            for (const char* separator : {",", "", "\xA0"})
                if (const auto text = formatWithNumber(format, value, separator))
                    require(text->size() <= longestText(format), "format made a huge text");
        table.set(171, format);
        for (const long long count : kCounts) {
            const std::string label = table.lotwCountText(count);
            require(label.size() <= longestText(table[171]), "count label out of bounds");
        }
    }
    return 0;
}
