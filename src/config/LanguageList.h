#pragma once

// The languages the options offer: one item per language file of the data folder, with the language's own
// name when the code is known.

#include <filesystem>
#include <string>
#include <vector>

namespace veluna {

struct LanguageName {
    const char* code;
    const char* name; // in the code page of its language
};

// The 20 slots of known languages; the last is empty.
const std::vector<LanguageName>& LanguageNames();

struct LanguageList {
    std::vector<std::string> items;
    int selected = -1; // the item whose first three characters are the current code; -1 for none
};

// Items in the order the folder search returns the files ("ENU (english)", or the bare remainder of the
// file name when it is no known code).
LanguageList FillLanguageList(const std::filesystem::path& dataFolder, const std::string& currentCode);

// The code an item stands for: its first three characters.
std::string languageCodeOfItem(const std::string& item);

} // namespace veluna
