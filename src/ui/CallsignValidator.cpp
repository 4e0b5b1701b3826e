/*
 * Filters callsign input: validate counts the refused characters before the caret, replaces the
 * text with its filtered form and moves the caret back by that count, always answering Acceptable.
 */
#include "CallsignValidator.h"

#include <algorithm>

namespace veluna {

bool CallsignValidator::accepted(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '/';
}

QString CallsignValidator::filtered(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (accepted(c))
            out.append(c.toUpper());
    }
    return out;
}

QValidator::State CallsignValidator::validate(QString& input, int& pos) const {
    // The caret keeps its place among the characters that stay.
    int removedBeforeCaret = 0;
    // With "w1-a" and the caret at 3, one refused character lies before the caret, so it goes to 2
    // in "W1A".
    for (int i = 0; i < pos && i < input.size(); ++i) {
        if (!accepted(input.at(i)))
            ++removedBeforeCaret;
    }
    input = filtered(input);
    pos = std::max(0, pos - removedBeforeCaret);
    return Acceptable;
}

} // namespace veluna
