#pragma once

// The engine's messages as message boxes, captioned with the language text of their kind. Before the
// language file is read the captions are the built-in ones.

#include "ByteText.h"
#include "LanguageText.h"
#include "UserNotifier.h"

#include <QPointer>
#include <QWidget>

namespace veluna {

class WidgetNotifier : public UserNotifier {
public:
    explicit WidgetNotifier(const ByteText& text) : text_(text) {}
    void setTexts(const LanguageText* texts) { texts_ = texts; }
    void setParent(QWidget* parent) { parent_ = parent; }

    void show(BoxKind kind, const std::string& text) override;
    bool ask(BoxKind kind, const std::string& text) override;
    Answer askOrCancel(BoxKind kind, const std::string& text) override;
    // An OK/Cancel question; true for OK.
    bool confirm(const std::string& text);

    QString caption(BoxKind kind) const;

private:
    // The window a box stands over: the active one, else the parent.
    QWidget* owner() const;

    const LanguageText* texts_ = nullptr;
    const ByteText& text_;
    QPointer<QWidget> parent_;
};

} // namespace veluna
