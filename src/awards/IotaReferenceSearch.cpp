/*
 * Scans an upper-case text for the first IOTA reference that passes the header's rules, reading it
 * through a 1-based character view whose out-of-range positions count as blanks. find picks the
 * earliest block whose code occurs anywhere and checks the character before it. It then tries a
 * NEW mention, and after that readNumber. Each rejected occurrence is erased and the scan restarts
 * on the shortened text, so the loop ends once no code is left.
 */
#include "IotaReferenceSearch.h"

#include "IotaBlocks.h"

#include <optional>

namespace veluna {

namespace {

// The text seen through 1-based positions, blanks beyond both ends.
class Chars {
public:
    explicit Chars(const std::string& text) : text_(text) {}
    // Position 0 and positions past the end read as a blank, so a code at the very start has a
    // separator before it, and a number at the very end has one after it.
    char operator()(std::size_t i) const { return i >= 1 && i <= text_.size() ? text_[i - 1] : ' '; }
    bool digit(std::size_t i) const { return (*this)(i) >= '0' && (*this)(i) <= '9'; }
    bool separator(std::size_t i) const { return !IotaReferenceSearch::alphanumeric((*this)(i)); }
    int value(std::size_t from, std::size_t digits) const {
        int v = 0;
        for (std::size_t i = from; i < from + digits; ++i)
            v = v * 10 + ((*this)(i) - '0');
        return v;
    }

private:
    const std::string& text_;
};

std::optional<int> readNumber(const Chars& c, std::size_t n) {
    // n is the code's first position, so n+2 is the character right after the code. For "EU-005"
    // at n = 1, position 3 is '-', so the first form fails; the second form reads positions 4 to 6
    // as 5, with position 7 a blank.
    if (c.digit(n + 2) && c.digit(n + 3) && c.digit(n + 4) && c.separator(n + 5))
        return c.value(n + 2, 3);
    if (c.digit(n + 3) && c.digit(n + 4) && c.digit(n + 5) && c.separator(n + 6))
        return c.value(n + 3, 3);
    if (c.digit(n + 2) && c.digit(n + 3) && c.separator(n + 4))
        return c.value(n + 2, 2);
    if (c.digit(n + 3) && c.digit(n + 4) && c.separator(n + 5))
        return c.value(n + 3, 2);
    return std::nullopt;
}

} // namespace

IotaSearchResult IotaReferenceSearch::find(std::string text, bool recognizeNew, const DropRule& drop) {
    IotaSearchResult result;
    for (;;) {
        int k = -1;
        std::size_t at = std::string::npos;
        for (int b = 0; b < kIotaBlocks && k < 0; ++b) {
            at = text.find(kIotaBlockTable[b].code);
            if (at != std::string::npos)
                k = b;
        }
        if (k < 0)
            return result;

        // Built anew on every pass because the text shrinks after each erase.
        const Chars c(text);
        const std::size_t n = at + 1; // 1-based position of the code
        if (c.separator(n - 1)) {
            // A NEW mention ends the search without consulting drop.
            if (recognizeNew && c(n + 3) == 'N' && c(n + 4) == 'E' && c(n + 5) == 'W' && c.separator(n + 6)) {
                result.ref = std::string(kIotaBlockTable[k].code) + "NEW";
                result.isNew = true;
                result.block = k;
                return result;
            }
            if (const auto number = readNumber(c, n)) {
                result.ref.clear();
                if (*number >= 1 && *number <= kIotaBlockTable[k].capacity) {
                    result.ref = std::string(kIotaBlockTable[k].code) + std::to_string(*number);
                    // A dropped record leaves ref set but index untouched, and the search goes on
                    // past this code.
                    if (!drop || !drop(k)) {
                        result.index = kIotaBlockTable[k].first - 1 + *number;
                        result.block = k;
                        return result;
                    }
                }
            }
        }
        // Rejected: take the code out of the text and look again.
        text.erase(at, 2);
    }
}

} // namespace veluna
