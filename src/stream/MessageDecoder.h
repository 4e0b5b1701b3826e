#pragma once

// Decodes announcements ("ALL de ", "LOCAL de ", node record "PC12^"), chat and talk lines into their
// archive record texts (ANNINFO.DAT, CHATINFO.DAT, TALKINFO.DAT) and, for announcements, the duplicate key.

#include "Clock.h"
#include "TDxSpot.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class MessageDecoder {
public:
    explicit MessageDecoder(const Clock& clock) : clock_(clock) {}

    // Node record "PC12^sender^destination^text^flag^...~": an announcement to all (flag a single blank)
    // becomes "ALL de sender : text"; any other record empties the message, and the line is dropped.
    static void decodeNodeRecord(std::string& message, TDxSpot& spot);
    // "ALL de " and "LOCAL de " lines: the record text and the short line.
    void decodeAnnouncementLine(std::string_view message, TDxSpot& spot) const;
    // The announcement record text alone, as decodeAnnouncementLine builds it.
    std::string announcementRecord(std::string_view message) const;
    // Chat line with the group name, " de " and the time tag already removed.
    void decodeChatLine(std::string_view message, std::string_view chatGroup, TDxSpot& spot) const;
    // Talk line with the operator's callsign, " de " and the time tag already removed.
    void decodeTalkLine(std::string_view message, TDxSpot& spot) const;

private:
    struct Sender {
        std::string call;                // 9 bytes, blank padded
        std::optional<std::string> time; // from the sender's tag; none: the current time
    };
    Sender announcementSender(std::string_view message) const;
    // "dd-Mon-yy HHMMZ": today's date and the given time, or the current time.
    std::string recordStart(const std::optional<std::string>& time) const;
    static std::string shortLine(std::string_view sender, std::string_view text);

    const Clock& clock_;
};

} // namespace veluna
