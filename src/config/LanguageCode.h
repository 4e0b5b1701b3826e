#pragma once

// Choosing the language code: legacy codes, the system's language, and the files that exist.

#include <filesystem>
#include <optional>
#include <string>

namespace veluna {

// "VLNMSG83." + code.
std::string languageFileName(const std::string& code);

// The replacement of a legacy code ("ENG" gives "ENU", ...), or nothing.
std::optional<std::string> replaceLegacyLanguage(const std::string& code);

// The code for a primary language id (0x07 gives "DEU"); "ENU" for any id without a file set.
std::string ChooseDefaultLanguage(int primaryLanguageId);

// The primary language id of the user's locale (LC_ALL, LC_MESSAGES, LANG), 0x09 when none is set.
int systemPrimaryLanguageId();

} // namespace veluna
