#pragma once

// The view records that --replay and --headless print: one record per line, fields separated by a tab,
// texts as the bytes of the program's 8-bit character set.
//
//   T1..T4|DX|ALARM|LOTW <TAB> colour code <TAB> row text
//   ANNOUNCE <TAB> grade <TAB> callsign <TAB> IOTA ref <TAB> reason <TAB> prefix <TAB> frequency text
//   INFO <TAB> T1..T4|DX|ALARM|LOTW <TAB> info text
//   MESSAGE <TAB> caption line number <TAB> text

#include "SpotPipeline.h"
#include "TAnnouncement.h"
#include "UserNotifier.h"
#include "ViewId.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace veluna {

class LineView;
struct PipelineState;

std::string rowRecord(ViewId view, int code, const std::string& text);
std::string announceRecord(const TAnnouncement& a);
std::string infoRecord(ViewId view, const std::string& text);
std::string messageRecord(BoxKind kind, const std::string& text);

// Every row of a view that was written, in order.
void printRows(std::ostream& out, ViewId id, const LineView& view);

// Collects what a run without windows reports: the boxes it would show and the announcements it queues.
// Questions are answered Yes, so that a run without an operator goes on where it can.
class RecordingHooks : public UserNotifier, public PipelineHooks {
public:
    void show(BoxKind kind, const std::string& text) override {
        messages.push_back(messageRecord(kind, text));
    }
    bool ask(BoxKind kind, const std::string& text) override {
        messages.push_back(messageRecord(kind, text));
        return true;
    }
    void announced(const TAnnouncement& a) override { announcements.push_back(announceRecord(a)); }

    std::vector<std::string> messages;
    std::vector<std::string> announcements;
};

} // namespace veluna
