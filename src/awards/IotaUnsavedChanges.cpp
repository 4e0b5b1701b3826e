/*
 * Asks about unsaved IOTA edits only when the database reports changes, and turns the answer into
 * a save, a reload or a stop. A failed save or reload is shown with the file name and stops the
 * caller as well.
 */
#include "IotaUnsavedChanges.h"

#include "IotaDatabase.h"
#include "LanguageText.h"
#include "UserNotifier.h"

namespace veluna {

bool IotaUnsavedChanges::settle() {
    if (!database_.hasChanges())
        return true;
    switch (notifier_.askOrCancel(BoxKind::Question, texts_[94])) {
    case Answer::Yes:
        if (database_.SaveIota(dataFolder_))
            return true;
        notifier_.show(BoxKind::Error, texts_[318] + ": " + IotaDatabase::kFileName);
        return false;
    case Answer::No:
        if (database_.LoadIota(dataFolder_))
            return true;
        notifier_.show(BoxKind::Error, texts_[323] + ": " + IotaDatabase::kFileName);
        return false;
    case Answer::Cancel:
        return false;
    }
    return false;
}

} // namespace veluna
