#pragma once

// "Update LoTW DB from Internet": fetches the LoTW user list from the update server into the data folder's
// LOTW1.TXT when the server's copy is larger, and reloads the list.

#include "HttpDownload.h"

#include <filesystem>
#include <string>

namespace veluna {

class LotwUserList;
struct TSettings;

struct LotwUpdateResult {
    DownloadResult result = kDownloadFailed;
    int messageLine = 0; // the language line to show
    int captionLine = 0; // the caption of its box
};

constexpr int kLineLotwUpdated = 336;
constexpr int kLineLotwUpToDate = 337;
constexpr int kLineLotwUpdateFailed = 338;

// "http://" + site + "/lotw/lotw1.txt".
std::string lotwListAddress(const std::string& site);
// The file the download writes and the loader reads, whatever the case rules of the file system.
std::filesystem::path lotwListFile(const std::filesystem::path& dataFolder);

// What the end of a download means: a new file is loaded into the list (which keeps its entries when the
// file cannot be read), and the message to show.
LotwUpdateResult concludeLotwUpdate(DownloadResult result, TSettings& settings,
                                    const std::filesystem::path& dataFolder, LotwUserList& list);

// The whole update, waiting for the download's end.
LotwUpdateResult InetUpdateLotw(TSettings& settings, const std::filesystem::path& dataFolder,
                                LotwUserList& list, const DownloadOptions& options = {});

} // namespace veluna
