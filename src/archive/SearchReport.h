#pragma once

// The printed or saved search result: an empty line, the search's title centred in 80 columns, an empty
// line, the criteria centred the same way, an empty line, then the rows. A form feed follows every page of
// pageLines lines (counted from the top) and the last row. Lines end in CR LF.

#include <string>
#include <vector>

namespace veluna {

std::string searchReport(const std::string& title, const std::string& criteria,
                         const std::vector<std::string>& rows, int pageLines);

} // namespace veluna
