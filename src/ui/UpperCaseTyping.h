#pragma once

// Fields that hold callsigns, prefixes and the like: every letter typed or pasted shows in upper case, with
// the caret where it was.

class QLineEdit;

namespace veluna {

void upperCaseWhileTyping(QLineEdit& field);

} // namespace veluna
