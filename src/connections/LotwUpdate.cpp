/*
 * Builds the LoTW list address and file path and runs the download. It then turns the result into
 * a message and a caption, reloading the list only after a new file was written.
 */
#include "LotwUpdate.h"

#include "LanguageText.h"
#include "LotwUserList.h"
#include "TSettings.h"

namespace veluna {

std::string lotwListAddress(const std::string& site) {
    return "http://" + site + "/lotw/lotw1.txt";
}

std::filesystem::path lotwListFile(const std::filesystem::path& dataFolder) {
    return dataFolder / LotwUserList::kFileName;
}

LotwUpdateResult concludeLotwUpdate(DownloadResult result, TSettings& settings,
                                    const std::filesystem::path& dataFolder, LotwUserList& list) {
    LotwUpdateResult r;
    r.result = result;
    switch (result) {
    case kDownloaded:
        // Reloads from the same path the download wrote to.
        list.LoadLotwUsers(lotwListFile(dataFolder), settings);
        r.messageLine = kLineLotwUpdated;
        r.captionLine = LanguageText::kCaptionInformation;
        break;
    case kNotLarger:
        r.messageLine = kLineLotwUpToDate;
        r.captionLine = LanguageText::kCaptionInformation;
        break;
    // kDownloadFailed and any other value end here, with the error caption.
    default:
        r.messageLine = kLineLotwUpdateFailed;
        r.captionLine = LanguageText::kCaptionError;
        break;
    }
    return r;
}

LotwUpdateResult InetUpdateLotw(TSettings& settings, const std::filesystem::path& dataFolder,
                                LotwUserList& list, const DownloadOptions& options) {
    // Blocks in a local event loop until the download ends, then concludes it.
    return concludeLotwUpdate(
        DownloadIfLarger(lotwListAddress(settings.VELUNAsite), lotwListFile(dataFolder), options), settings,
        dataFolder, list);
}

} // namespace veluna
