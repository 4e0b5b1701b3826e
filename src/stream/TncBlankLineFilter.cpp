#include "TncBlankLineFilter.h"

#include <string_view>

namespace veluna {

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

void TncBlankLineFilter::afterLine(std::string& rxBuffer, std::size_t unfed) {
    if (rxBuffer.empty())
        return;
    // An occurrence starting up to three bytes before the unfed part still has its last byte to come.
    // One pass is enough: a blotted byte can neither start nor complete another occurrence.
    for (std::size_t i = unfed > 3 ? unfed - 3 : 0; i + 4 <= rxBuffer.size(); ++i)
        if (std::string_view(rxBuffer).substr(i, 4) == "\r\n\r\n")
            rxBuffer[i + 3] = 0;

    if (rxBuffer.back() != 0) {
        TnCrLfPending = true;
        TnCrLfCount = 0;
        for (std::size_t k = 1; k <= 3 && k <= rxBuffer.size(); ++k)
            if (isLineEnd(rxBuffer[rxBuffer.size() - k]))
                ++TnCrLfCount;
    }
}

void TncBlankLineFilter::beforeChunk(std::string& rxBuffer, std::size_t chunkLength) {
    if (!TnCrLfPending)
        return;
    // The rest of the blank line that the previous bytes began.
    static constexpr std::string_view kRests[4] = {"\r\n\r\n", "\n\r\n", "\r\n", "\n"};
    if (TnCrLfCount >= 0 && TnCrLfCount <= 3) {
        const std::string_view rest = kRests[TnCrLfCount];
        const std::string_view chunk = std::string_view(rxBuffer).substr(0, chunkLength);
        if (chunk.starts_with(rest))
            rxBuffer[rest.size() - 1] = 0;
    }
    TnCrLfPending = false;
    TnCrLfCount = 0;
}

} // namespace veluna
