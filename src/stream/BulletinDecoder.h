#pragma once

// Decodes the propagation bulletins: user WWV lines (plain and bell form), WCY lines and the node record
// "PC23^". Their archive line (WWVINFO.DAT) is also their duplicate key.

#include "Clock.h"
#include "TDxSpot.h"

#include <string>
#include <string_view>

namespace veluna {

class BulletinDecoder {
public:
    explicit BulletinDecoder(const Clock& clock) : clock_(clock) {}

    // Rounds the hour tag "<hh>" of a WWV line down to a multiple of 3 ("<hhmmZ>" becomes "<hhZ>" first).
    static void roundBulletinHour(std::string& message);
    void decodeWwvLine(std::string_view message, TDxSpot& spot) const;
    void decodeWcyLine(std::string_view message, TDxSpot& spot) const;
    // Node record "PC23^date^hour^flux^A^K^forecast^sender^...~": the archive line and the user form of the
    // bulletin, which replaces the message.
    static void decodeNodeRecord(std::string& message, TDxSpot& spot);

    // The 46-byte remark of a bulletin record: text from the start, "<sender>" ending at byte 46.
    static std::string remarkField(std::string_view text, std::string_view sender);
    // The 78-byte record text shared by all bulletin forms.
    static std::string archiveLine(std::string_view date, std::string_view hour, std::string_view flux,
                                   std::string_view aIndex, std::string_view kIndex, std::string_view remark);

private:
    // " d-Mon-yyyy" of today (11 bytes).
    std::string today() const;

    const Clock& clock_;
};

} // namespace veluna
