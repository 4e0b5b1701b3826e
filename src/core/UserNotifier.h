#pragma once

// How the engine tells the operator something. The window shows a box with the language caption of its
// kind; the command line prints; tests record.

#include <string>

namespace veluna {

enum class BoxKind { Warning, Information, Question, Error };

// The operator's answer to a question that can also be called off.
enum class Answer { Yes, No, Cancel };

// The language entry that captions a box of this kind.
constexpr int captionLine(BoxKind kind) {
    switch (kind) {
    case BoxKind::Warning:
        return 31;
    case BoxKind::Information:
        return 32;
    case BoxKind::Question:
        return 33;
    case BoxKind::Error:
        return 34;
    }
    return 34;
}

class UserNotifier {
public:
    virtual ~UserNotifier() = default;
    // A box with an OK button.
    virtual void show(BoxKind kind, const std::string& text) = 0;
    // A box with Yes and No; true for Yes.
    virtual bool ask(BoxKind kind, const std::string& text) = 0;
    // A box with Yes, No and Cancel. Where nobody can call it off, the answer is that of ask().
    virtual Answer askOrCancel(BoxKind kind, const std::string& text) {
        return ask(kind, text) ? Answer::Yes : Answer::No;
    }
};

} // namespace veluna
