/*
 * Holds the search dialog's five check-box criteria and decides which take part in a search. Each
 * setter stores the tick and the input, cut to its length and upper-cased. Each getter yields the
 * input only when it is ticked, not empty and offered in the scope. searchArchive maps a scope to
 * its archive, searchBand turns a typed MHz figure into a band row, and reportText joins the
 * active criteria into one line.
 */
#include "SearchCriteria.h"

#include "LanguageText.h"
#include "TextUtil.h"

#include <charconv>

namespace veluna {

namespace {

// Indices into the language texts, for the captions of the report line.
constexpr int kCallCaption = 57;
constexpr int kGroupCaption = 62;
constexpr int kBandCaption = 72;
constexpr int kRemarkCaption = 73;
constexpr int kLoggerCaption = 74;

} // namespace

ArchiveKind searchArchive(SearchScope scope) {
    switch (scope) {
    case SearchScope::Dx:
        return ArchiveKind::Dx;
    case SearchScope::Ann:
        return ArchiveKind::Ann;
    case SearchScope::Chat:
        return ArchiveKind::Chat;
    case SearchScope::Talk:
        return ArchiveKind::Talk;
    }
    // Reached only by a scope value outside the four enumerators, which falls back to the DX
    // archive.
    return ArchiveKind::Dx;
}

std::optional<SearchBand> searchBand(std::string_view mhz) {
    const std::string text = trim(mhz);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty input, a text that is not a number, and trailing text such as "14MHz" all give no
    // band.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // The bands whose MHz figure lies below the band.
    double kHz = value * 1000;
    // Otherwise the figure times 1000 is the kHz: "14" gives 14000 kHz, while "5" is moved to 5250
    // kHz.
    if (value == 5)
        kHz = 5250;
    else if (value == 10)
        kHz = 10100;
    else if (value == 18)
        kHz = 18100;
    else if (value == 24)
        kHz = 24900;
    // The first row of kAmateurBands whose bounds, both included, hold the kHz wins.
    for (const SearchBand& band : kAmateurBands)
        if (band.lowKHz <= kHz && kHz <= band.highKHz)
            return band;
    return std::nullopt;
}

void SearchCriteria::set(SearchCriterion& c, bool ticked, std::string_view input, std::size_t length) {
    c.ticked = ticked;
    c.input = upper(cut(input, length));
}

std::optional<std::string> SearchCriteria::active(const SearchCriterion& c, bool offered) {
    // A ticked box with an empty input does not count as a criterion.
    if (!offered || !c.ticked || c.input.empty())
        return std::nullopt;
    return c.input;
}

std::optional<std::string> SearchCriteria::call() const {
    return active(call_, scope_ == SearchScope::Dx);
}
std::optional<std::string> SearchCriteria::band() const {
    return active(band_, scope_ == SearchScope::Dx);
}
std::optional<std::string> SearchCriteria::group() const {
    return active(group_, scope_ == SearchScope::Chat);
}
std::optional<std::string> SearchCriteria::remark() const {
    return active(remark_, true);
}
std::optional<std::string> SearchCriteria::logger() const {
    return active(logger_, true);
}

bool SearchCriteria::any() const {
    return call() || band() || group() || remark() || logger();
}

std::string SearchCriteria::reportText(const LanguageText& texts) const {
    std::string text;
    const auto add = [&](int caption, const std::optional<std::string>& input, const char* unit) {
        if (!input)
            return;
        if (!text.empty())
            text += ", ";
        // With call "DL1ABC" and band "14" active, the line reads "<call caption>:DL1ABC, <band
        // caption>:14 MHz", in the fixed order of the calls below.
        text += trim(texts[caption]) + ":" + *input + unit;
    };
    add(kCallCaption, call(), "");
    add(kBandCaption, band(), " MHz");
    add(kGroupCaption, group(), "");
    add(kRemarkCaption, remark(), "");
    add(kLoggerCaption, logger(), "");
    return text;
}

} // namespace veluna
