#include "LineDecoders.h"

namespace veluna {

void LineDecoders::decodeByKind(TMessageKind kind, char layout, std::string_view message,
                                std::string_view chatGroup, TDxSpot& spot) const {
    using enum TMessageKind;
    switch (kind) {
    case mkDx:
        if (layout == 'P')
            dx_.LigneFichDX(message, spot);
        else
            dx_.LigneFichDX_clusse(message, spot);
        break;
    case mkBellWwv:
    case mkWwv:
        bulletins_.LigneFichWWV(message, spot);
        break;
    case mkWcy:
        bulletins_.LigneFichWCY(message, spot);
        break;
    case mkAll:
    case mkLocal:
        messages_.LigneFichANN(message, spot);
        break;
    case mkPc12:
        spot.LongArchiveLine = messages_.announcementRecord(message);
        break;
    case mkChat:
        messages_.LigneFichChat(message, chatGroup, spot);
        break;
    case mkTalk:
        messages_.LigneFichTalk(message, spot);
        break;
    case mkNone:
    case mkPc11:
    case mkPc23:
        break;
    }
}

} // namespace veluna
