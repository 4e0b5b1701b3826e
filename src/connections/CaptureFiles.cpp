/*
 * Keeps one C stream per terminal 1..4 in files_, at index n-1, and mirrors each terminal's
 * capture in ReceiveState's CaptureActive flag, reporting every change to the observer. The stream
 * and the flag are kept in step. The one exception is a failed close, which leaves the flag set
 * with no stream, so the next CaptureWriteLine fails and ends the capture.
 */
#include "CaptureFiles.h"

#include "LanguageText.h"
#include "ReceiveState.h"
#include "TSettings.h"
#include "TextUtil.h"

namespace veluna {

CaptureFiles::CaptureFiles(ReceiveState& receive, ConnectionObserver& observer)
    : receive_(receive), observer_(&observer) {}

CaptureFiles::~CaptureFiles() {
    for (Capture& c : files_) {
        if (c.stream)
            std::fclose(c.stream);
    }
}

bool CaptureFiles::active(int n) const {
    return receive_.connection(n).CaptureActive;
}

bool CaptureFiles::StartCapture(int n, const std::filesystem::path& file) {
    if (active(n))
        StopCapture(n);
    // "wb" empties an existing file, and binary mode writes the CR LF of each line as is.
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream)
        return false;
    Capture& c = files_[index(n)];
    c.stream = stream;
    c.path = file;
    receive_.connection(n).CaptureActive = true;
    observer_->captureChanged(n, true);
    return true;
}

bool CaptureFiles::StopCapture(int n) {
    Capture& c = files_[index(n)];
    std::FILE* stream = c.stream;
    // The pointer is cleared before the close, so even a failed close is never repeated.
    c.stream = nullptr;
    if (stream && std::fclose(stream) != 0)
        return false; // stays active: the next line fails and stops it again
    receive_.connection(n).CaptureActive = false;
    observer_->captureChanged(n, false);
    return true;
}

bool CaptureFiles::CaptureWriteLine(int n, std::string_view line) {
    Capture& c = files_[index(n)];
    bool ok = c.stream != nullptr;
    if (ok) {
        const std::string out = std::string(line) + "\r\n";
        // fflush after every line puts each line in the file as soon as it is written.
        ok = std::fwrite(out.data(), 1, out.size(), c.stream) == out.size() && std::fflush(c.stream) == 0;
    }
    if (!ok) {
        // The file can take nothing more: it is let go whatever its close says, and the capture ends.
        if (c.stream)
            std::fclose(c.stream);
        c.stream = nullptr;
        // The stream is already null here, so StopCapture only clears the flag and notifies.
        StopCapture(n);
    }
    return ok;
}

std::string CaptureFiles::statusText(const LanguageText& texts, const TSettings& settings,
                                     const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (settings.Language == "JPN")
        return name + " " + texts[30];
    // The label is cut to 21 characters before the file name is appended.
    return cut(texts[30] + " ", 21) + name;
}

} // namespace veluna
