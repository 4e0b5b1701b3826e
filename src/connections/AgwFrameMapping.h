#pragma once

// How the four library calls are carried over the engine's TCP/IP interface: the frames VELUNA hands to
// AGWPutData become the engine's own frames, and the engine's frames become those AGWGetData delivers.
//
//   AGWPutData kind            sent to the engine
//   P  port list request       G  port information
//   c  connect                 C  connect from our call to the station; with digipeaters (a destination
//   v  connect via digipeaters    of several calls) v, the digipeaters in its data
//   d  disconnect              d  to the first call of the destination
//   D  data                    D  to the first call of the destination, protocol id F0
//   H  heard list              H  on the port given
//   The data of c, v and d requests (the command line itself) is not sent: the engine has no use for it.
//
//   engine frame               delivered by AGWGetData
//   C  connected               c  with the engine's text ("*** CONNECTED With Station ...")
//   d  disconnected            d  with the engine's text
//   D  connected data          D
//   G  port information        P  one frame per port the engine counts, "Port1 ...", "Port2 ..." each
//                                 ending in CR (the text begins with "Port" and the port's number)
//   H  heard list              H
//   X  registration result     (kept by the engine client: the result of AGWStartPoll)
//   R, g, y, Y, K, x           (not delivered)
//   U, I, S, T and any other   delivered as they are: monitored traffic, shown while not linked
//   (the engine's connection lost)  d with no text, so that a link the engine no longer carries ends

#include "AgwEngine.h"
#include "AgwFrameCodec.h"

#include <optional>
#include <string>
#include <vector>

namespace veluna {

// The engine frame for an AGWPutData call; nothing for a kind the engine is not asked for.
std::optional<AgwWireFrame> agwRequest(const std::string& myCall, const std::string& destination,
                                       const std::string& data, char kind, int port);

// The frames AGWGetData delivers for one frame of the engine.
std::vector<AgwFrame> agwDelivered(const AgwWireFrame& frame);

} // namespace veluna
