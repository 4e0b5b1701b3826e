/*
 * Builds the one-line header row of an archive listing, with its layout chosen by the archive
 * kind. Each title is placed at a fixed 1-based column by put, which cuts or blank-pads the line
 * built so far to that column and then appends the title. Some titles come from the language text
 * by index; "QRG", "UTC", "SFI", "A" and "K" are fixed strings.
 */
#include "ArchiveColumnTitles.h"

#include "LanguageText.h"
#include "TextUtil.h"

namespace veluna {

namespace {

constexpr int kCallTitle = 57;
constexpr int kDateTitle = 58;
constexpr int kCommentTitle = 59;
constexpr int kLoggerTitle = 60;
constexpr int kWwvTitle = 61;
constexpr int kGroupTitle = 62;
constexpr int kSenderTitle = 74;

// text written from column `at` (1-based) on, the line blank-padded up to there.
void put(std::string& line, std::size_t at, const std::string& text) {
    // The line is brought to exactly at - 1 characters before the text is added, so the text
    // starts at column at. Whatever an earlier title wrote from that column on is replaced.
    line = padRight(cut(line, at - 1), at - 1) + text;
}

} // namespace

std::string archiveColumnTitles(ArchiveKind kind, const LanguageText& t) {
    std::string line;
    switch (kind) {
    case ArchiveKind::Dx:
        put(line, 1, "    QRG");
        put(line, 12, t[kCallTitle]);
        put(line, 24, t[kDateTitle]);
        put(line, 34, "UTC");
        put(line, 40, t[kCommentTitle]);
        // The trimmed title is right-aligned in 12 columns, so from column 68 it ends at column
        // 79.
        put(line, 68, padLeft(trim(t[kLoggerTitle]), 12));
        break;
    case ArchiveKind::Wwv:
        put(line, 2, t[kDateTitle]);
        put(line, 14, "UTC");
        put(line, 20, "SFI");
        put(line, 24, "  A");
        put(line, 30, "K");
        put(line, 33, t[kWwvTitle]);
        break;
    case ArchiveKind::Ann:
    case ArchiveKind::Talk:
    case ArchiveKind::Chat:
        put(line, 1, t[kDateTitle]);
        put(line, 11, "UTC");
        put(line, 17, trim(t[kSenderTitle]));
        // Chat records carry a group column, so for chat the comment title moves from column 27 to
        // 38.
        if (kind == ArchiveKind::Chat) {
            put(line, 27, trim(t[kGroupTitle]));
            put(line, 38, t[kCommentTitle]);
        } else {
            put(line, 27, t[kCommentTitle]);
        }
        break;
    }
    // Titles padded with blanks would otherwise leave trailing spaces at the end of the row.
    return trimRight(line);
}

} // namespace veluna
