#pragma once

// --update-country-file FILE|URL: the country table refreshed from a cty.dat on disk or fetched from an
// http(s) address, with what the refresh found printed.

#include <filesystem>
#include <ostream>
#include <string>

namespace veluna {

class LanguageText;

// The text of the country file at source (a path, or an http:// or https:// address fetched whole); empty
// with *error set when it cannot be had. Fetching needs a QCoreApplication.
std::string readCountryFileSource(const std::string& source, std::string* error);

int runCountryFileUpdate(const std::string& source, const std::filesystem::path& dataFolder,
                         const LanguageText& texts, std::ostream& out, std::ostream& err);

} // namespace veluna
