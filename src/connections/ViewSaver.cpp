/*
 * Joins every row with CR LF after each and writes the result atomically; a view of at most one
 * empty row returns Empty without writing.
 */
#include "ViewSaver.h"

#include "AtomicFile.h"
#include "LineView.h"

namespace veluna {

SaveViewResult saveView(const LineView& view, const std::filesystem::path& file) {
    if (view.rowCount() <= 1 && view.text(0).empty())
        return SaveViewResult::Empty;
    std::string content;
    for (std::size_t row = 0; row < view.rowCount(); ++row)
        content += view.text(row) + "\r\n";
    std::string why;
    return writeFileAtomically(file, content, &why) ? SaveViewResult::Saved : SaveViewResult::CannotCreate;
}

} // namespace veluna
