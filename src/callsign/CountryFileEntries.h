#pragma once

// The entries the program converts cty.dat with: for each primary prefix of the country file of the shipped
// COUNTRY.DAT, its entity key and name (tools/country/country-entities.tsv, made by make-country-dat.py
// from cty.csv and the DXCC number table; the build turns it into code). A newer cty.dat's new entity is
// filed under its own primary prefix.

#include "CountryFileConverter.h"

#include <map>
#include <string>

namespace veluna {

const std::map<std::string, CountryFileEntry>& builtInCountryFileEntries();

} // namespace veluna
