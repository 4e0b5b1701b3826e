#include "LotwUpdate.h"

#include "LanguageText.h"
#include "LotwUserList.h"
#include "TSettings.h"

namespace veluna {

std::string lotwListAddress(const std::string& site) {
    return "http://" + site + "/lotw/lotw1.txt";
}

LotwUpdateResult InetUpdateLotw(TSettings& settings, const std::filesystem::path& dataFolder,
                                LotwUserList& list, const DownloadOptions& options) {
    LotwUpdateResult r;
    // The loader reads the same name, whatever the case rules of the file system.
    r.result =
        DownloadIfLarger(lotwListAddress(settings.VELUNAsite), dataFolder / LotwUserList::kFileName, options);
    switch (r.result) {
    case kDownloaded:
        list.LoadLotwUsers(dataFolder / LotwUserList::kFileName, settings);
        r.messageLine = kLineLotwUpdated;
        r.captionLine = LanguageText::kCaptionInformation;
        break;
    case kNotLarger:
        r.messageLine = kLineLotwUpToDate;
        r.captionLine = LanguageText::kCaptionInformation;
        break;
    default:
        r.messageLine = kLineLotwUpdateFailed;
        r.captionLine = LanguageText::kCaptionError;
        break;
    }
    return r;
}

} // namespace veluna
