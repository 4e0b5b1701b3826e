/*
 * Upper-cases letters as they are typed or pasted into the field while keeping the caret where it
 * was. textEdited does not fire for setText, so the rewrite does not trigger itself again.
 */
#include "UpperCaseTyping.h"

#include <QLineEdit>

namespace veluna {

void upperCaseWhileTyping(QLineEdit& field) {
    QObject::connect(&field, &QLineEdit::textEdited, &field, [&field](const QString& typed) {
        const QString upper = typed.toUpper();
        if (upper == typed)
            return;
        const int caret = field.cursorPosition();
        field.setText(upper);
        field.setCursorPosition(caret);
    });
}

} // namespace veluna
