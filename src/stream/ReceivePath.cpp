#include "ReceivePath.h"

namespace veluna {

ReceivePath::ReceivePath(ReceiveState& state, TDxSpot& spot, TerminalWriter& terminals,
                         const LineDecoders& decoders, const TSettings& settings, TerminalHooks& hooks,
                         CompletedLineHandler& handler)
    : state_(state), spot_(spot), settings_(settings), handler_(handler), display_(terminals, hooks),
      classifier_(settings), completion_(state, spot, decoders) {}

bool ReceivePath::hasPendingInput() const {
    for (const TConnectionRx& rx : state_.Connections)
        if (!rx.RxBuffer.empty())
            return true;
    return false;
}

void ReceivePath::appendReceived(int connection, std::string_view bytes) {
    if (ReceiveState::validConnection(connection))
        state_.connection(connection).RxBuffer.append(bytes);
}

void ReceivePath::setDrainTimeLimit(std::chrono::microseconds limit, SteadyClock now) {
    drainLimit_ = limit;
    now_ = std::move(now);
}

void ReceivePath::drain() {
    const auto deadline =
        drainLimit_.count() > 0 ? now_() + drainLimit_ : std::chrono::steady_clock::time_point::max();
    const int first = firstConnection_;
    for (int k = 0; k < kConnections; ++k) {
        const int n = (first - 1 + k) % kConnections + 1;
        if (state_.Busy)
            return;
        if (state_.connection(n).RxBuffer.empty())
            continue;
        if (!feedChunkOf(n, deadline)) {
            // The next drain begins with the following connection, so that one connection's backlog
            // does not hold back the lines of the others.
            firstConnection_ = n % kConnections + 1;
            return;
        }
    }
    firstConnection_ = 1;
}

bool ReceivePath::feedChunkOf(int n, std::chrono::steady_clock::time_point deadline) {
    TConnectionRx& rx = state_.connection(n);
    // Only this chunk is fed; bytes that arrive meanwhile wait for the next drain. The buffer is read by
    // index because the serial TNC step may blot out bytes in it while the chunk is fed.
    const bool resumed = rx.ChunkLeft > 0;
    const std::size_t length = resumed ? rx.ChunkLeft : rx.RxBuffer.size();
    state_.CurrentConnection = n;
    rx.FlushPending = false;
    if (!resumed && n == 1 && serialTnc())
        tnc_.beforeChunk(rx.RxBuffer, length);
    // A serial TNC delivers a few hundred bytes a second, never a backlog worth cutting; its blank-line
    // step looks at the whole buffer at each line end, so its chunks are always fed whole.
    const bool limited = deadline != std::chrono::steady_clock::time_point::max() && !(n == 1 && serialTnc());
    // The clock is read every so many bytes: often enough to keep a slice short, rarely enough to cost
    // nothing next to the bytes' own work.
    constexpr std::size_t kBytesBetweenClockReads = 256;
    std::size_t i = 0;
    bool cut = false;
    for (; i < length && i < rx.RxBuffer.size(); ++i) {
        if (limited && i > 0 && i % kBytesBetweenClockReads == 0 && now_() >= deadline) {
            cut = true;
            break;
        }
        const char c = rx.RxBuffer[i];
        state_.CurrentConnection = n;
        state_.CurrentChar = c;
        if (i + 1 == length && c != '\n')
            rx.FlushPending = true;
        if (n == 1)
            unfedOnConnection1_ = i + 1;
        processChar(n, c);
    }
    unfedOnConnection1_ = 0;
    const std::size_t fed = std::min(i, rx.RxBuffer.size());
    rx.RxBuffer.erase(0, fed);
    rx.ChunkLeft = cut ? length - i : 0;
    return rx.ChunkLeft == 0;
}

void ReceivePath::feedChunk(int connection, std::string_view bytes) {
    if (!ReceiveState::validConnection(connection))
        return;
    TConnectionRx& rx = state_.connection(connection);
    state_.CurrentConnection = connection;
    rx.FlushPending = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        state_.CurrentConnection = connection;
        state_.CurrentChar = bytes[i];
        if (i + 1 == bytes.size() && bytes[i] != '\n')
            rx.FlushPending = true;
        processChar(connection, bytes[i]);
    }
}

bool ReceivePath::keepLongLine(TConnectionRx& rx) {
    using enum TMessageKind;
    if (rx.Kind != mkAll && rx.Kind != mkLocal && rx.Kind != mkChat && rx.Kind != mkTalk) {
        // Too long without completion: the line is given up, this byte with it.
        dropLine(rx);
        return false;
    }
    // A long announcement, chat or talk line is decoded cut to its record: the buffer keeps its first bytes
    // and the line end that completes it.
    std::string& buffer = rx.ClassifyBuffer;
    std::size_t ending = 0;
    while (ending < 2 && ending < buffer.size() - kClassifyLimit &&
           (buffer[buffer.size() - 1 - ending] == '\r' || buffer[buffer.size() - 1 - ending] == '\n'))
        ++ending;
    buffer.erase(kClassifyLimit, buffer.size() - kClassifyLimit - ending);
    return true;
}

void ReceivePath::processReceived() {
    if (ReceiveState::validConnection(state_.CurrentConnection))
        processChar(state_.CurrentConnection, state_.CurrentChar);
}

void ReceivePath::processChar(int connection, char c) {
    TConnectionRx& rx = state_.connection(connection);
    display_.onChar(connection, rx, c);

    rx.ClassifyBuffer.push_back(c);
    rx.InactivityCount = 0;
    if (rx.ClassifyBuffer.size() > kClassifyLimit && !keepLongLine(rx))
        return;
    if (rx.Kind == TMessageKind::mkNone) {
        classify(rx, c);
        return;
    }
    switch (completion_.onChar(rx, c)) {
    case LineProgress::Completed:
        handOver(connection, rx);
        break;
    case LineProgress::Dropped:
        dropLine(rx);
        break;
    case LineProgress::Collecting:
        // A long line that its line end did not complete is given up there.
        if (c == '\n' && rx.ClassifyBuffer.size() > kClassifyLimit)
            dropLine(rx);
        break;
    }
}

void ReceivePath::classify(TConnectionRx& rx, char c) {
    if (c == '\n' || c == '\r') {
        rx.ClassifyBuffer.clear();
        return;
    }
    const auto found = classifier_.classify(rx.ClassifyBuffer);
    if (!found)
        return;
    if (!kindWanted(found->kind, settings_)) {
        dropLine(rx);
        return;
    }
    using enum TMessageKind;
    rx.Kind = found->kind;
    rx.PrefixPos = found->prefixPos;
    rx.Layout = '?';
    rx.ShiftedOut.reset();
    rx.Message.clear();
    switch (rx.Kind) {
    case mkDx:
        rx.Message = "DX de ";
        break;
    case mkAll:
        rx.Message = "ALL de ";
        break;
    case mkWwv:
        rx.Message = "WWV de ";
        break;
    case mkBellWwv:
        rx.CommaCount = 0;
        break;
    case mkWcy:
        rx.EqualsCount = 0;
        break;
    case mkTalk:
        rx.ChatCharCount = 0;
        rx.HeadLength = found->headLength;
        break;
    case mkChat:
        rx.ChatCharCount = 0;
        rx.ChatGroup = found->chatGroup;
        rx.HeadLength = found->headLength;
        break;
    default:
        break;
    }
}

void ReceivePath::dropLine(TConnectionRx& rx) {
    rx.ClassifyBuffer.clear();
    rx.Kind = TMessageKind::mkNone;
    // A stale layout would otherwise decide the next "DX de " line of this connection.
    rx.Layout = '?';
    rx.ShiftedOut.reset();
    rx.Message.clear();
}

void ReceivePath::handOver(int connection, TConnectionRx& rx) {
    state_.CurrentConnection = connection;
    state_.Busy = true;
    handler_.handleCompletedLine(
        CompletedLine{connection, rx.Kind, rx.Layout, state_.CurrentMessage, state_.ChatGroup, spot_});
    ResetLine(connection);
}

void ReceivePath::ResetLine(int connection) {
    if (ReceiveState::validConnection(connection)) {
        TConnectionRx& rx = state_.connection(connection);
        rx.ClassifyBuffer.clear();
        if (connection == 1 && serialTnc())
            tnc_.afterLine(rx.RxBuffer, unfedOnConnection1_);
        rx.Kind = TMessageKind::mkNone;
        rx.Layout = '?';
        rx.ShiftedOut.reset();
        rx.Message.clear();
    }
    state_.CurrentMessage.clear();
    spot_.ArchiveLine.clear();
    spot_.LongArchiveLine.clear();
    spot_.Simulated = false;
    spot_.IsLotwUser = false;
    spot_.IsLotwUserByPart = false;
    spot_.Grade = 1;
    spot_.LotwGrade = 1;
    state_.Busy = false;
}

} // namespace veluna
