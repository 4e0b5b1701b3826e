#pragma once

// Input rule of a callsign entry field: only letters A-Z, digits and "/" stay, letters in upper case.
// Whatever arrives (a key, pasted or dropped text) is filtered the same way, so a refused key leaves the
// text as it was and pasted "w1aw-x" becomes "W1AWX".

#include <QValidator>

namespace veluna {

class CallsignValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;

    static bool accepted(QChar c);
    // The text with refused characters removed and letters upper-cased.
    static QString filtered(const QString& text);
};

} // namespace veluna
