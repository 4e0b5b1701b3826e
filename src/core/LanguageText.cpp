/*
 * Keeps the numbered language entries in an array of 341 slots, indexed directly by entry number
 * so slot 0 stays unused. Each stored text is cut to its entry's capacity. Numbers out of range
 * read a shared empty string, and writes to them are ignored. The search titles are copies made
 * from entry 71, so deriveTexts must run again after entries change.
 */
#include "LanguageText.h"

#include "NumberFormat.h"
#include "TextUtil.h"

namespace veluna {

namespace {

// Element n-1 holds the capacity of entry n.
constexpr std::array<unsigned char, LanguageText::kEntries> kCapacities = {
#include "LanguageCapacities.inc"
};

const std::string kEmpty;

std::string replaceFirstDx(const std::string& text, std::string_view by, std::size_t capacity) {
    std::string r = text;
    // Only the first "DX", in any case, is replaced. For example, "Search DX" gives "Search ANN"
    // before the result is cut to capacity.
    const std::size_t pos = findNoCase(r, "DX");
    if (pos != std::string::npos)
        r.replace(pos, 2, by);
    return cut(r, capacity);
}

} // namespace

LanguageText::LanguageText() {
    reset();
}

const std::string& LanguageText::operator[](int n) const {
    if (n < 1 || n > kEntries)
        return kEmpty;
    return entries_[static_cast<std::size_t>(n)];
}

void LanguageText::set(int n, std::string_view text) {
    if (n < 1 || n > kEntries)
        return;
    entries_[static_cast<std::size_t>(n)] = cut(text, capacity(n));
}

std::size_t LanguageText::capacity(int n) {
    if (n < 1 || n > kEntries)
        return 0;
    return kCapacities[static_cast<std::size_t>(n - 1)];
}

void LanguageText::reset() {
    for (auto& e : entries_)
        e.clear();
    entries_[kCaptionError] = "Error";
    annSearchTitle_.clear();
    chatSearchTitle_.clear();
    talkSearchTitle_.clear();
}

void LanguageText::deriveTexts() {
    annSearchTitle_ = replaceFirstDx(entries_[71], "ANN", 41);
    chatSearchTitle_ = replaceFirstDx(entries_[71], "CHAT", 42);
    talkSearchTitle_ = replaceFirstDx(entries_[71], "TALK", 42);
}

std::string LanguageText::lotwCountText(long long count, std::string_view thousandsSeparator) const {
    const double value = static_cast<double>(count);
    if (auto text = formatWithNumber(entries_[171], value, thousandsSeparator))
        return *text;
    return *formatWithNumber("(%.0n known callsigns)", value, thousandsSeparator);
}

} // namespace veluna
