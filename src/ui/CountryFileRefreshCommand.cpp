/*
 * Runs the country file refresh in one blocking call: a file dialog, then reading the chosen file
 * and applying it through CountryFileUpdate, then one box with the outcome. The chosen file's
 * folder is written into the shared lastFolder before the file is read, so it is kept even when
 * the update fails.
 */
#include "CountryFileRefreshCommand.h"

#include "CountryFileCommand.h"
#include "FileChooser.h"
#include "UserNotifier.h"

namespace veluna {

CountryFileRefreshCommand::CountryFileRefreshCommand(FileChooser& chooser, std::filesystem::path& lastFolder,
                                                     UserNotifier& notifier, const LanguageText& texts)
    : chooser_(chooser), lastFolder_(lastFolder), notifier_(notifier), texts_(texts) {}

std::optional<CountryFileUpdateResult> CountryFileRefreshCommand::run(const std::filesystem::path& dataFolder,
                                                                      DxccDatabase& dxcc) {
    const auto file = chooser_.openFile(
        QString::fromLatin1(kTitle),
        {QStringLiteral("Country files (cty.dat *.dat)"), QStringLiteral("All files (*)")}, lastFolder_);
    if (!file)
        return std::nullopt;
    lastFolder_ = file->parent_path();
    std::string error;
    // A read error skips the update and becomes the result's error, so both kinds of failure end
    // in the same warning.
    const std::string content = readCountryFileSource(file->string(), &error);
    CountryFileUpdateResult result;
    if (error.empty())
        result = CountryFileUpdate(dataFolder, dxcc, texts_, notifier_).apply(content);
    else
        result.error = error;
    // A result that was not replaced, whether from a read failure or refused content, is still
    // returned after a warning that names the file.
    if (!result.replaced) {
        notifier_.show(BoxKind::Warning,
                       file->filename().string() + ": " + result.error + ". COUNTRY.DAT is unchanged.");
        return result;
    }
    notifier_.show(BoxKind::Information, "COUNTRY.DAT replaced: " + std::to_string(result.entities) +
                                             " entities (before " + std::to_string(result.previousEntities) +
                                             "). The previous table is COUNTRY.BAK.");
    return result;
}

} // namespace veluna
