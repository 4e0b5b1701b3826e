#include "OptionsConfirmation.h"

#include "Engine.h"

namespace veluna {

OptionsOutcome OptionsConfirmation::confirm(const OptionsForm&) {
    return {};
}

} // namespace veluna
