#pragma once

// The most bytes a link lets wait to be sent (and takes in at a time). A peer that reads nothing of what it
// is sent makes the queue of its link reach this limit; the link is then dropped rather than let the queue
// grow without end.

#include <cstddef>

namespace veluna {

inline constexpr std::size_t kOutgoingQueueLimit = 64 * 1024;

// The most a link takes in from its peer at a time. What the peer sends beyond it waits in the system's
// buffers, so that a peer that floods is slowed down by the network instead of filling memory.
inline constexpr std::size_t kIncomingReadLimit = 64 * 1024;

// Whether more bytes may join the queued ones.
constexpr bool outgoingQueueHasRoom(std::size_t queued, std::size_t more) {
    return queued <= kOutgoingQueueLimit && more <= kOutgoingQueueLimit - queued;
}

} // namespace veluna
