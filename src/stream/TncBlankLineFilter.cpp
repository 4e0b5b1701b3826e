#include "TncBlankLineFilter.h"

#include <string_view>

namespace veluna {

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

void TncBlankLineFilter::afterLine(std::string& rxBuffer) {
    if (rxBuffer.empty())
        return;
    if (searched_ > rxBuffer.size())
        searched_ = 0; // the buffer was replaced behind our back: search it all
    const std::size_t start = searched_ > 3 ? searched_ - 3 : 0;
    for (std::size_t i = start; i + 4 <= rxBuffer.size(); ++i)
        if (std::string_view(rxBuffer).substr(i, 4) == "\r\n\r\n")
            rxBuffer[i + 3] = 0;
    searched_ = rxBuffer.size();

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

void TncBlankLineFilter::consumed(std::size_t count) {
    searched_ = searched_ > count ? searched_ - count : 0;
}

} // namespace veluna
