#pragma once

// Save window: the text of every row of a view, first to last, one line each with CR LF, written whole or
// not at all.

#include <filesystem>

namespace veluna {

class LineView;

enum class SaveViewResult { Saved, Empty, CannotCreate };

// Empty: the view holds no more than one row and that row is empty (language entry 317). CannotCreate:
// the file could not be written (language entry 318).
SaveViewResult saveView(const LineView& view, const std::filesystem::path& file);

} // namespace veluna
