/*
 * Reads a cty.dat source, either a local file or an http(s) address, and hands its text to
 * CountryFileUpdate, which replaces COUNTRY.DAT in view of the loaded DXCC database. A read error
 * stops before the DXCC database is loaded. On success the entity counts, the notices and the DXCC
 * entities missing from the new table are printed.
 */
#include "CountryFileCommand.h"

#include "CommandLineRunner.h"
#include "ConsoleNotifier.h"
#include "CountryFileConverter.h"
#include "CountryFileUpdate.h"
#include "DxccDatabase.h"
#include "HttpDownload.h"
#include "WholeFile.h"

#include <cstdlib>
#include <unistd.h>

namespace veluna {

namespace {

bool isAddress(const std::string& source) {
    return source.rfind("http://", 0) == 0 || source.rfind("https://", 0) == 0;
}

} // namespace

std::string readCountryFileSource(const std::string& source, std::string* error) {
    if (!isAddress(source)) {
        auto content = readWholeFile(source, error);
        // A local file larger than kMaxInput is refused; a failed read returns empty text, with
        // error as readWholeFile left it.
        if (content && content->size() > CountryFileConverter::kMaxInput) {
            *error = source + " is too big to be a country file";
            return {};
        }
        return content.value_or(std::string());
    }
    // The body goes to a fresh folder of its own.
    std::string pattern = (std::filesystem::temp_directory_path() / "veluna-cty-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern names the folder it created.
    if (!mkdtemp(pattern.data())) {
        *error = "no temporary folder for the download";
        return {};
    }
    const std::filesystem::path folder = pattern;
    DownloadOptions options;
    // The download is capped at the same kMaxInput limit that applies to a local file.
    options.maxBytes = CountryFileConverter::kMaxInput;
    options.onlyWhenLarger = false;
    std::string content;
    // Only a kDownloaded result counts; any other result is reported as a failed download.
    if (DownloadIfLarger(source, folder / "cty.dat", options) == kDownloaded) {
        if (auto body = readWholeFile(folder / "cty.dat", error))
            content = std::move(*body);
    } else {
        *error = "the download of " + source + " failed";
    }
    // The folder and everything in it are removed whether or not the download worked, and a
    // removal error does not change what is returned.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return content;
}

int runCountryFileUpdate(const std::string& source, const std::filesystem::path& dataFolder,
                         const LanguageText& texts, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::string content = readCountryFileSource(source, &error);
    // The error, not empty content, decides the failure; empty text read without an error still
    // goes to apply, which decides whether to replace the table.
    if (!error.empty()) {
        err << "veluna: " << error << "; COUNTRY.DAT is unchanged" << std::endl;
        return kExitFailed;
    }
    DxccDatabase dxcc;
    // The DXCC database is loaded so that the update can name the database's entities the new
    // table lacks.
    dxcc.LoadDxcc(dataFolder);
    ConsoleNotifier notifier(err);
    const CountryFileUpdateResult result =
        CountryFileUpdate(dataFolder, dxcc, texts, notifier).apply(content);
    if (!result.replaced) {
        err << "veluna: " << source << ": " << result.error << "; COUNTRY.DAT is unchanged" << std::endl;
        return kExitFailed;
    }
    out << "COUNTRY.DAT replaced: " << result.entities << " entities (before " << result.previousEntities
        << "), " << result.wholeCallsigns << " whole callsigns; the previous table is COUNTRY.BAK"
        << std::endl;
    for (const std::string& notice : result.notices)
        out << "notice: " << notice << std::endl;
    if (!result.missing.empty()) {
        out << "entities of the DXCC database the new table lacks:";
        for (const std::string& prefix : result.missing)
            out << ' ' << prefix;
        out << std::endl;
    }
    return kExitOk;
}

} // namespace veluna
