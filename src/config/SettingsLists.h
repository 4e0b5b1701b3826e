#pragma once

// The four list values of the store: entries separated by the byte 0x01 (and 0x02 after a DXCC-link
// prefix).

#include "TSettings.h"

#include <string>
#include <vector>

namespace veluna::lists {

std::vector<TDxccLink> parseDxccLinks(const std::string& value);
// Sought calls and calls without alarms: upper case, cut and blank-padded to 12 bytes, at most 100.
std::vector<std::string> parseCallList(const std::string& value);
// Chat groups: upper case, unpadded, at most 10.
std::vector<std::string> parseChatGroups(const std::string& value);

std::string encodeDxccLinks(const std::vector<TDxccLink>& links);
std::string encodeCallList(const std::vector<std::string>& calls);
// Always ten entries, empty ones included.
std::string encodeChatGroups(const std::vector<std::string>& groups);

} // namespace veluna::lists
