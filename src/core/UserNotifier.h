#pragma once

// How the engine tells the operator something. The window shows a box with the language caption of its
// kind; the command line prints; tests record.

#include <string>

namespace veluna {

enum class BoxKind { Warning, Information, Question, Error };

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
};

} // namespace veluna
