#pragma once

// The notifier the tests hand to the code under test: it keeps every box it is told to show and every
// question it is asked, with their kinds and in the order they came, and answers each question with
// `answer`, or through `answerWith` where a test decides question by question; a Yes/No/Cancel question gets
// `threeWayAnswer`.

#include "UserNotifier.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace veluna::testing {

// One box as the operator would see it.
struct Box {
    BoxKind kind;
    std::string text;
    bool operator==(const Box&) const = default;
};

inline const char* boxKindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::Warning:
        return "Warning";
    case BoxKind::Information:
        return "Information";
    case BoxKind::Question:
        return "Question";
    case BoxKind::Error:
        return "Error";
    }
    return "?";
}

// Failure messages name the kind and quote the text.
inline void PrintTo(const Box& box, std::ostream* os) {
    *os << boxKindName(box.kind) << " \"" << box.text << '"';
}

class RecordingNotifier : public UserNotifier {
public:
    void show(BoxKind kind, const std::string& text) override {
        shown_.push_back({kind, text});
        boxes_.push_back({kind, text});
    }
    bool ask(BoxKind kind, const std::string& text) override {
        asked_.push_back({kind, text});
        boxes_.push_back({kind, text});
        return answerWith ? answerWith(kind, text) : answer;
    }
    Answer askOrCancel(BoxKind kind, const std::string& text) override {
        asked_.push_back({kind, text});
        boxes_.push_back({kind, text});
        return threeWayAnswer;
    }

    // The boxes with an OK button.
    const std::vector<Box>& shown() const { return shown_; }
    // The questions.
    const std::vector<Box>& asked() const { return asked_; }
    // Boxes and questions together, in the order they came.
    const std::vector<Box>& boxes() const { return boxes_; }

    std::vector<std::string> shownTexts() const { return textsOf(shown_); }
    std::vector<std::string> askedTexts() const { return textsOf(asked_); }

    // Forgets what was recorded; the answer stays as it was set.
    void clear() {
        shown_.clear();
        asked_.clear();
        boxes_.clear();
    }

    // The answer to every question while answerWith is empty.
    bool answer = true;
    std::function<bool(BoxKind kind, const std::string& text)> answerWith;
    // The answer to every Yes/No/Cancel question.
    Answer threeWayAnswer = Answer::Yes;

private:
    static std::vector<std::string> textsOf(const std::vector<Box>& boxes) {
        std::vector<std::string> texts;
        for (const Box& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

    std::vector<Box> shown_;
    std::vector<Box> asked_;
    std::vector<Box> boxes_;
};

} // namespace veluna::testing
