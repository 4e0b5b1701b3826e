/*
 * Turns a view and a row's colour code into a text and background pair. viewColors gives the
 * view's own pair from the settings' TColors. rowColors looks the code up in a table of member
 * pointers into TColors, and codes absent from the table keep the view's pair.
 */
#include "RowColors.h"

namespace veluna {

RowColors viewColors(ViewId view, const TSettings& s) {
    const TColors& c = s.Colors;
    switch (view) {
    case ViewId::T1:
        return {c.ColMon, c.ColBkMon};
    case ViewId::T2:
        return {c.ColMon2, c.ColBkMon2};
    case ViewId::T3:
        return {c.ColMon3, c.ColBkMon3};
    case ViewId::T4:
        return {c.ColMon4, c.ColBkMon4};
    case ViewId::DX:
        return {c.ColDX, c.ColBkDX};
    case ViewId::Alarm:
        return {c.ColAlarm, c.ColBkAlarm};
    case ViewId::LOTW:
        return {c.ColLOTW, c.ColBkLOTW};
    }
    // Reached only for a value outside the enumerators; it falls back to the DX colours.
    return {c.ColDX, c.ColBkDX};
}

RowColors rowColors(ViewId view, int code, const TSettings& s) {
    struct Entry {
        int code;
        std::int32_t TColors::*text;
        std::int32_t TColors::*background;
        TTransparentKind kind;
    };
    // Built once; every code in it is distinct, so the first match is the only one.
    static const Entry kTable[] = {
        {2, &TColors::ColDXCCW, &TColors::ColBkDXCCW, tkDxccWorked},
        {3, &TColors::ColDXCCM, &TColors::ColBkDXCCM, tkDxccMissing},
        {4, &TColors::ColDXCCnew, &TColors::ColBkDXCCnew, tkDxccNew},
        {102, &TColors::ColLOTWW, &TColors::ColBkLOTWW, tkLotwWorked},
        {103, &TColors::ColLOTWM, &TColors::ColBkLOTWM, tkLotwMissing},
        {104, &TColors::ColLOTWnew, &TColors::ColBkLOTWnew, tkLotwNew},
        {10, &TColors::ColIOTAW, &TColors::ColBkIOTAW, tkIotaWorked},
        {11, &TColors::ColIOTAM, &TColors::ColBkIOTAM, tkIotaMissing},
        {5, &TColors::ColSeekCall, &TColors::ColBkSeekCall, tkSeekCall},
        {20, &TColors::ColWWV, &TColors::ColBkWWV, tkWwv},
        {21, &TColors::ColAnn, &TColors::ColBkAnn, tkAnnouncement},
        {22, &TColors::ColChat, &TColors::ColBkChat, tkChat},
        {23, &TColors::ColTalk, &TColors::ColBkTalk, tkTalk},
        {24, &TColors::ColEcho, &TColors::ColBkEcho, tkEcho},
    };
    const RowColors own = viewColors(view, s);
    for (const auto& e : kTable) {
        if (e.code != code)
            continue;
        // With the defaults, code 20 in the DX view has its WWV flag set. It gets text 0x008000 on
        // the DX background 0xFFFFFF, not 0xF0F1FF.
        const bool transparent = s.BkTransparent[static_cast<std::size_t>(e.kind)];
        return {s.Colors.*e.text, transparent ? own.background : s.Colors.*e.background};
    }
    return own;
}

} // namespace veluna
