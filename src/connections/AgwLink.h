#pragma once

// Connection 1 over the AGW packet engine (setting Interface 1): the ESC commands of the packet link, the
// data sent to the connected station, and the frames the engine delivers, polled every 10 ms by the owner
// of this object (pollOnce) and fed to terminal 1.
//
// The frame kinds this logic relies on, one letter each:
//   c  received: connected to RemoteCall          c, v  sent: connect (v through digipeaters)
//   d  received: the link ended                   d     sent: disconnect
//   D  connected data, both ways                  P     port list request; received: one port per frame,
//   H  heard list request and heard list                its text beginning "Port" and the port's number
//   M, m  received: shown also while linked       any other letter: monitored traffic, shown only while
//                                                       not linked
// How AgwTcpEngine maps the engine's own frames onto these is written in AgwTcpEngine.h.

#include "AgwEngine.h"
#include "ConnectionObserver.h"
#include "TerminalRows.h"

#include <functional>
#include <string>
#include <string_view>

namespace veluna {

class LanguageText;
struct TSettings;

class AgwLink {
public:
    enum class StartResult { Started, Unusable, Refused };
    // Feeds text to the receive path as received on connection 1.
    using Feed = std::function<void(std::string_view text)>;

    AgwLink(AgwEngine& engine, const TSettings& settings, const LanguageText& texts, TerminalRows& rows,
            const std::string& outgoingLine, Feed feed, ConnectionObserver& observer);

    // Start: the engine is made reachable and the program registered; then the port list is requested.
    // Unusable (language entry 329) and Refused (330) have been shown through the notifier by the caller.
    StartResult start();
    // The owner's poll timer runs while this is true.
    bool polling() const { return polling_; }
    // Polling ends (the interface changed); the engine stays registered.
    void stopPolling() { polling_ = false; }
    // Stop at exit: polling ends and the engine is released.
    void stop();

    // One poll: takes at most one frame from the engine. False when none was waiting.
    bool pollOnce();
    // An ESC command of connection 1 (text starting with ESC, usually ending in CR).
    void runEscCommand(std::string_view command);
    // A text line to the connected station; dropped when no station is set. The line keeps its CR.
    void sendData(std::string_view line);

    const std::string& RemoteCall() const { return remoteCall_; }
    bool Linked() const { return linked_; }
    bool stationSet() const { return !remoteCall_.empty(); }
    int Port() const { return port_; }
    int MaxPort() const { return maxPort_; }
    const std::string& LastFrameText() const { return lastFrameText_; }
    const std::string& label() const { return label_; }

private:
    void selectPort(std::string_view digits);
    void setLabel(std::string label);

    AgwEngine& engine_;
    const TSettings& settings_;
    const LanguageText& texts_;
    TerminalRows& rows_;
    const std::string& outgoingLine_;
    Feed feed_;
    ConnectionObserver* observer_;

    bool polling_ = false;
    std::string remoteCall_;
    bool linked_ = false;
    int port_ = 0;
    int maxPort_ = 0;
    std::string lastFrameText_;
    std::string label_;
};

} // namespace veluna
