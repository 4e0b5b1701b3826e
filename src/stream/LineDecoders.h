#pragma once

// The decoders of every line kind, and the decoding step a completed line goes through first.

#include "BulletinDecoder.h"
#include "Clock.h"
#include "DxSpotDecoder.h"
#include "MessageDecoder.h"
#include "MessageKind.h"
#include "TDxSpot.h"
#include "TSettings.h"

#include <string>
#include <string_view>

namespace veluna {

class LineDecoders {
public:
    LineDecoders(const TSettings& settings, const Clock& clock)
        : dx_(settings, clock), bulletins_(clock), messages_(clock) {}

    const DxSpotDecoder& dx() const { return dx_; }
    const BulletinDecoder& bulletins() const { return bulletins_; }
    const MessageDecoder& messages() const { return messages_; }

    // Fills the spot's texts for a completed line of the given kind: the "DX de " layouts, user bulletins,
    // announcements, chat and talk. The node records (PC11, PC23, PC12) were decoded by the receive path
    // when they were cut; of those only PC12 gets something here, its ANNINFO.DAT record, built from the
    // rebuilt "ALL de " message like any other announcement (its short line stays the one of the record).
    void decodeByKind(TMessageKind kind, char layout, std::string_view message, std::string_view chatGroup,
                      TDxSpot& spot) const;

private:
    DxSpotDecoder dx_;
    BulletinDecoder bulletins_;
    MessageDecoder messages_;
};

} // namespace veluna
