#pragma once

// The colours a row of a view is drawn in, chosen by its colour code.

#include "TSettings.h"
#include "ViewId.h"

#include <cstdint>

namespace veluna {

struct RowColors {
    std::int32_t text;       // 0x00BBGGRR
    std::int32_t background; // 0x00BBGGRR
};

// The view's own colours, used for rows without a highlighted kind.
RowColors viewColors(ViewId view, const TSettings& settings);
// The colours of a row with this code in this view; a kind whose transparency flag is set keeps the
// view's own background.
RowColors rowColors(ViewId view, int code, const TSettings& settings);

} // namespace veluna
