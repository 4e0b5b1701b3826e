/*
 * Sorts a partly received "DX de " line into a layout by testing fixed columns for the time's 'Z',
 * an hour tens digit and field-separating blanks; each test needs only the bytes up to its column,
 * so Unknown means keep reading.
 */
#include "DxLayoutDetector.h"

#include "MessageCleanup.h"
#include "TextPos.h"

namespace veluna {

namespace {

bool isHourTens(char c) {
    return c == '0' || c == '1' || c == '2';
}

} // namespace

DxLayout DxLayoutDetector::detect(std::string& message) {
    if (message.size() == 30)
        RemoveColourCodes(message);
    if (!message.empty() && isLineControl(message.back()))
        message.pop_back();
    const long n = static_cast<long>(message.size());
    const auto at = [&](long p) { return charAt(message, p); };

    if (n >= 44 && at(44) == 'Z' && at(39) == ' ' && at(26) == ' ' && at(24) == '.')
        return DxLayout::Compact;
    if (n >= 75 && at(75) == 'Z' && isHourTens(at(71)) && at(39) == ' ' && at(26) == ' ')
        return DxLayout::Standard;
    // From 76 bytes on, no layout can still match, so a miss here is final.
    if (n >= 76) {
        if (at(76) == 'Z' && isHourTens(at(72)) && at(40) == ' ' && at(27) == ' ')
            return DxLayout::StandardOneColumnRight;
        return DxLayout::NoLayout;
    }
    return DxLayout::Unknown;
}

} // namespace veluna
