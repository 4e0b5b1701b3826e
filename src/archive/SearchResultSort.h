#pragma once

// The sort choices of the DX search result: ascending on a column of the row text, keeping the newest
// first among equal keys.

#include <string>
#include <vector>

namespace veluna {

enum class SearchSort { Qrg, DxCall, Date, Utc, Comment, Logger };

void sortSearchRows(std::vector<std::string>& rows, SearchSort sort);

} // namespace veluna
