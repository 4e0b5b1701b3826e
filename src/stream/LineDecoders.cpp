/*
 * Passes a completed line to the decoder of its kind, which fills the spot's texts. DX lines are
 * routed further by their layout letter.
 */
#include "LineDecoders.h"

namespace veluna {

void LineDecoders::decodeByKind(TMessageKind kind, char layout, std::string_view message,
                                std::string_view chatGroup, TDxSpot& spot) const {
    using enum TMessageKind;
    switch (kind) {
    case mkDx:
        // Any layout other than 'P' or 'F', the compact 'C' among them, is read as compact.
        if (layout == 'P')
            dx_.decodeStandardLine(message, spot);
        else if (layout == 'F')
            dx_.decodeFieldLine(message, spot);
        else
            dx_.decodeCompactLine(message, spot);
        break;
    case mkBellWwv:
    case mkWwv:
        bulletins_.decodeWwvLine(message, spot);
        break;
    case mkWcy:
        bulletins_.decodeWcyLine(message, spot);
        break;
    case mkAll:
    case mkLocal:
        messages_.decodeAnnouncementLine(message, spot);
        break;
    case mkPc12:
        // Only the record is set here; the ShortLine built by decodeNodeRecord when the record was
        // cut stays.
        spot.LongArchiveLine = messages_.announcementRecord(message);
        break;
    case mkChat:
        messages_.decodeChatLine(message, chatGroup, spot);
        break;
    case mkTalk:
        messages_.decodeTalkLine(message, spot);
        break;
    // PC11 and PC23 were fully decoded when they were cut.
    case mkNone:
    case mkPc11:
    case mkPc23:
        break;
    }
}

} // namespace veluna
