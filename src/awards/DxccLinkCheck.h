#pragma once

// A DXCC link sends a callsign to an entity of the operator's DXCC database: its prefix must name an entity
// the database holds and that has not been deleted.

#include <string_view>

namespace veluna {

class DxccDatabase;

// Whether prefix, blank-filled to four bytes, is the prefix of an entity of db whose name does not begin
// with "*".
bool linkNamesCurrentEntity(const DxccDatabase& db, std::string_view prefix);

} // namespace veluna
