#pragma once

// GetAdifField: the value of one field of an ADIF record as the log imports read it. The record is the
// upper-case text between two "<EOR>" marks; a field is a tag "<NAME:LENGTH>" or "<NAME:LENGTH:TYPE>"
// followed by exactly LENGTH bytes of value. The first tag of that name wins.
//
// A field that does not occur, a length that is not a number (or is negative, or too large to be one) and a
// tag without its closing '>' give the empty value. A length that runs past the end of the record gives
// the rest of the record. Text after a value and before the next tag ("// comment") is not read.

#include <string>
#include <string_view>

namespace veluna {

// name: upper case, without the angle bracket and colon ("QSO_DATE").
std::string GetAdifField(std::string_view record, std::string_view name);

} // namespace veluna
