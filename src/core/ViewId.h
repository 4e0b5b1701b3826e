#pragma once

namespace veluna {

// The seven line views of the main window, in the order they are listed and replayed.
enum class ViewId { T1, T2, T3, T4, DX, Alarm, LOTW };

constexpr ViewId kAllViews[] = {ViewId::T1, ViewId::T2,    ViewId::T3,  ViewId::T4,
                                ViewId::DX, ViewId::Alarm, ViewId::LOTW};

// Terminal n (1..4) shows connection n.
constexpr ViewId terminalView(int connection) {
    return static_cast<ViewId>(connection - 1);
}

constexpr const char* viewName(ViewId v) {
    switch (v) {
    case ViewId::T1:
        return "T1";
    case ViewId::T2:
        return "T2";
    case ViewId::T3:
        return "T3";
    case ViewId::T4:
        return "T4";
    case ViewId::DX:
        return "DX";
    case ViewId::Alarm:
        return "ALARM";
    case ViewId::LOTW:
        return "LOTW";
    }
    return "";
}

} // namespace veluna
