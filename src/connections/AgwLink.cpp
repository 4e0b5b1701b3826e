/*
 * Drives connection 1 over an AgwEngine. start registers the program and asks for the port list.
 * pollOnce takes one frame, feeds its text to terminal 1 and tracks the linked state.
 * runEscCommand turns ESC commands into connect, disconnect, port, port-list and heard-list
 * requests. remoteCall_ is set by connect and used by disconnect and sendData, while linked_
 * changes only on received c and d frames.
 */
#include "AgwLink.h"

#include "EscCommand.h"
#include "LanguageText.h"
#include "TSettings.h"
#include "TextUtil.h"

namespace veluna {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits at the start of text, at most nine of them (a longer number is no port anyway).
std::string leadingDigits(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    return std::string(text.substr(0, n));
}

int numberOf(const std::string& digits) {
    if (digits.empty())
        return -1;
    // Any number longer than nine digits lies beyond every port, and std::stoi is never given more
    // than nine digits.
    if (digits.size() > 9)
        return 1000000000;
    return std::stoi(digits);
}

// The station part of a command: from the fourth character to the line end, trimmed.
std::string stationOf(std::string_view command) {
    while (!command.empty() && (command.back() == '\r' || command.back() == '\n'))
        command.remove_suffix(1);
    // Skips ESC, the action letter and one more character: ESC "C PA1" CR gives "PA1".
    return command.size() > 3 ? trim(command.substr(3)) : std::string();
}

} // namespace

AgwLink::AgwLink(AgwEngine& engine, const TSettings& settings, const LanguageText& texts, TerminalRows& rows,
                 const std::string& outgoingLine, Feed feed, ConnectionObserver& observer)
    : engine_(engine), settings_(settings), texts_(texts), rows_(rows), outgoingLine_(outgoingLine),
      feed_(std::move(feed)), observer_(&observer) {}

AgwLink::StartResult AgwLink::start() {
    if (!engine_.loaded() && !engine_.load())
        return StartResult::Unusable;
    if (!engine_.AGWStartPoll(settings_.MyCall, "VELUNA"))
        return StartResult::Refused;
    polling_ = true;
    // Asking for the port list at once lets maxPort_ be known before a port is selected.
    engine_.AGWPutData("", "", 'P', 0);
    return StartResult::Started;
}

void AgwLink::stop() {
    polling_ = false;
    if (engine_.loaded())
        engine_.AGWClose();
}

bool AgwLink::pollOnce() {
    const std::optional<AgwFrame> frame = engine_.AGWGetData();
    if (!frame)
        return false;
    const char kind = frame->kind;
    // While linked, other kinds are taken from the engine but dropped; they still count as a
    // polled frame.
    if (linked_ && kind != 'D' && kind != 'H' && kind != 'M' && kind != 'P' && kind != 'd' && kind != 'm')
        return true;

    std::string_view data = frame->data;
    data = data.substr(0, std::min(data.find('\0'), AgwEngine::kDataBuffer));
    lastFrameText_.clear();
    for (const char c : data) {
        lastFrameText_.push_back(c);
        if (c == '\r')
            lastFrameText_.push_back('\n');
    }
    if (kind == 'P') {
        // A port frame gets a line end, and text such as "Port2 ..." raises maxPort_ to 1, since
        // maxPort_ is 0-based.
        lastFrameText_ += "\r\n";
        if (lastFrameText_.rfind("Port", 0) == 0) {
            const int n = numberOf(leadingDigits(std::string_view(lastFrameText_).substr(4)));
            if (n >= 1)
                maxPort_ = std::max(maxPort_, n - 1);
        }
    }
    if (!lastFrameText_.empty())
        feed_(lastFrameText_);

    // The label shows the call from the connect command; a second c while linked changes nothing.
    if (kind == 'c' && !linked_) {
        linked_ = true;
        setLabel("  " + remoteCall_);
    } else if (kind == 'd' && linked_) {
        linked_ = false;
        remoteCall_.clear();
        setLabel("");
    }
    return true;
}

void AgwLink::setLabel(std::string label) {
    label_ = std::move(label);
    observer_->packetLabelChanged(label_);
}

void AgwLink::runEscCommand(std::string_view command) {
    if (!engine_.loaded() || command.size() < 2)
        return;
    std::string cmd = upper(command);
    const char action = cmd[1];
    if (action == 'C' && cmd.size() >= 4) {
        bool via = false;
        // The word " V " or " VIA " shrinks to one space, e.g. ESC "C PA1 V PB2" becomes "C PA1
        // PB2" and is sent as a connect via digipeaters.
        if (const std::size_t v = cmd.find(" V "); v != std::string::npos) {
            cmd.erase(v, 2);
            via = true;
        } else if (const std::size_t v2 = cmd.find(" VIA "); v2 != std::string::npos) {
            cmd.erase(v2, 4);
            via = true;
        }
        remoteCall_ = stationOf(cmd);
        if (remoteCall_.empty())
            return;
        engine_.AGWPutData(remoteCall_, outgoingLine_, via ? 'v' : 'c', port_);
    } else if (action == 'D') {
        if (remoteCall_.empty())
            return;
        if (cmd.size() >= 4) {
            if (std::string station = stationOf(cmd); !station.empty())
                remoteCall_ = station;
        }
        engine_.AGWPutData(remoteCall_, outgoingLine_, 'd', port_);
        // Cleared before the engine reports d, so sendData drops lines from here on.
        remoteCall_.clear();
    } else if (action == 'S') {
        // ESC "S" with one more character shows the current port, 1-based. A digit right after S,
        // or after one further character, selects that port instead.
        if (cmd.size() == 3) {
            rows_.notice(1, cut(texts_[331] + ": ", 22) + std::to_string(port_ + 1));
        } else if (cmd.size() >= 4 && isDigit(cmd[2])) {
            selectPort(leadingDigits(std::string_view(cmd).substr(2)));
        } else if (cmd.size() >= 5 && isDigit(cmd[3])) {
            selectPort(leadingDigits(std::string_view(cmd).substr(3)));
        }
    } else if (action == 'P') {
        engine_.AGWPutData("", "", 'P', 0);
    } else if (action == 'H') {
        // The heard list is asked for on port 1, not on port_.
        engine_.AGWPutData("", "", 'H', 1);
    }
}

void AgwLink::selectPort(std::string_view digits) {
    const int n = numberOf(std::string(digits));
    // Ports are typed 1-based and stored 0-based. "0", no digits, or a number above maxPort_ + 1
    // shows entry 332 with the digits instead.
    if (n - 1 >= 0 && n - 1 <= maxPort_) {
        port_ = n - 1;
        rows_.notice(1, cut(texts_[331] + " --> ", 25) + std::to_string(port_ + 1));
    } else {
        rows_.notice(1, cut(texts_[332] + ": ", 32) + std::string(digits));
    }
}

void AgwLink::sendData(std::string_view line) {
    if (remoteCall_.empty())
        return;
    engine_.AGWPutData(remoteCall_, std::string(line), 'D', port_);
}

} // namespace veluna
