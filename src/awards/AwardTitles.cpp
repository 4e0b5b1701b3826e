/*
 * Composes window and printout titles from language entries, MyCall and the chosen display, with
 * the call placed before or after the text depending on the language.
 */
#include "AwardTitles.h"

#include "IotaStatistics.h"
#include "LanguageText.h"
#include "TSettings.h"
#include "TextUtil.h"

#include <algorithm>

namespace veluna {

namespace {

std::string withCall(const TSettings& settings, const std::string& text) {
    // Only the language code "JPN" puts MyCall before the text; every other language puts it
    // after, with one blank between.
    return settings.Language == "JPN" ? settings.MyCall + " " + text : text + " " + settings.MyCall;
}

std::string withoutAccelerator(std::string text) {
    // Removes every '&', so a doubled "&&" vanishes entirely rather than leaving one.
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

} // namespace

std::string AwardTitles::dxccWindow(const TSettings& settings, const LanguageText& texts,
                                    DxccDisplay display) {
    // The cut applies only to the text with the call, before the display suffix is appended, so
    // the suffix is never shortened.
    const std::string title = cut(withCall(settings, texts[80]), 46);
    switch (display) {
    case DxccDisplay::Paper:
        return title + "   (" + texts[84] + ")";
    case DxccDisplay::Lotw:
        return title + "   (LoTW)";
    case DxccDisplay::Both:
        return title + "   (" + texts[84] + " + LoTW)  (" + texts[81] + ")";
    }
    // This line is reached only for a display value outside the three cases; the title then has no
    // suffix.
    return title;
}

std::string AwardTitles::iotaWindow(const TSettings& settings, const LanguageText& texts) {
    return withCall(settings, texts[107]);
}

std::string AwardTitles::dxccStatistics(const LanguageText& texts, DxccDisplay display) {
    switch (display) {
    case DxccDisplay::Paper:
        return texts[95] + "   (" + texts[84] + ")";
    case DxccDisplay::Lotw:
        return texts[95] + "   (LoTW)";
    case DxccDisplay::Both:
        return texts[95] + "   (" + texts[84] + " + LoTW)";
    }
    return texts[95];
}

std::string AwardTitles::iotaStatistics(const LanguageText& texts) {
    return texts[111];
}

std::string AwardTitles::dxccList(const LanguageText& texts, int row, StatColumn column) {
    return DxccStatistics::rowLabel(row, texts) + " - " + statColumnHeading(column);
}

std::string AwardTitles::iotaList(const LanguageText& texts, int row, StatColumn column) {
    return texts[113] + " " + IotaStatistics::rowLabel(row) + " - " + statColumnHeading(column);
}

std::string AwardTitles::groupName(const LanguageText& texts, DxccGroup group) {
    switch (group) {
    case DxccGroup::Current:
        return withoutAccelerator(texts[97]);
    case DxccGroup::Deleted:
        return withoutAccelerator(texts[98]);
    case DxccGroup::All:
        return withoutAccelerator(texts[99]);
    }
    return {};
}

} // namespace veluna
