#pragma once

// The kinds of received lines and the families the settings and the pipeline group them into.

#include "TSettings.h"

#include <cstdint>

namespace veluna {

enum class TMessageKind : std::uint8_t {
    mkNone,
    mkDx,
    mkPc11,
    mkBellWwv,
    mkPc23,
    mkAll,
    mkPc12,
    mkLocal,
    mkWwv,
    mkWcy,
    mkChat,
    mkTalk,
};

constexpr bool isDxSpotKind(TMessageKind k) {
    return k == TMessageKind::mkDx || k == TMessageKind::mkPc11;
}
constexpr bool isWwvFamily(TMessageKind k) {
    return k == TMessageKind::mkBellWwv || k == TMessageKind::mkPc23 || k == TMessageKind::mkWwv ||
           k == TMessageKind::mkWcy;
}
constexpr bool isAnnouncementKind(TMessageKind k) {
    return k == TMessageKind::mkAll || k == TMessageKind::mkPc12 || k == TMessageKind::mkLocal;
}

// Whether the operator wants lines of this kind decoded (setting WantedSpots).
inline bool kindWanted(TMessageKind k, const TSettings& s) {
    if (isDxSpotKind(k))
        return s.ShowDX;
    if (isWwvFamily(k))
        return s.ShowWWV;
    if (isAnnouncementKind(k))
        return s.ShowANN;
    if (k == TMessageKind::mkTalk)
        return s.ShowTalk;
    if (k == TMessageKind::mkChat)
        return s.ShowChat;
    return true;
}

// Row colour codes of the line kinds that have one of their own.
constexpr int kCodeWwv = 20;
constexpr int kCodeAnnouncement = 21;
constexpr int kCodeChat = 22;
constexpr int kCodeTalk = 23;
// A LoTW grade is shown as its grade plus this offset (102, 103, 104).
constexpr int kLotwCodeOffset = 100;
// The grade of an announced talk line.
constexpr int kGradeTalk = 99;

// The code the extra rows of a wrapped terminal line get: announcements, chat and talk keep their colour
// over every row; other lines get none.
constexpr int wrapRowCode(TMessageKind k) {
    if (isAnnouncementKind(k))
        return kCodeAnnouncement;
    if (k == TMessageKind::mkChat)
        return kCodeChat;
    if (k == TMessageKind::mkTalk)
        return kCodeTalk;
    return 0;
}

} // namespace veluna
