#pragma once

// One page of the options dialog. A page builds its controls once; fill() sets them from the settings and
// applies the page's enabling rules (at start-up and every time the dialog closes, so that whatever was typed
// and not confirmed is gone); beginShowing() takes the page's working state when the dialog is shown;
// take() writes the controls' values into the form that OK confirms; retranslate() sets every caption from
// the language texts (at start-up and when the language changes).

#include "OptionsContext.h"
#include "OptionsForm.h"

#include <QWidget>

namespace veluna {

class OptionsPage : public QWidget {
    Q_OBJECT
public:
    OptionsPage(const OptionsContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

    virtual void fill() = 0;
    virtual void beginShowing() {}
    virtual void take(OptionsForm& form) const = 0;
    virtual void retranslate() = 0;

protected:
    const OptionsContext& context() const { return context_; }
    const TSettings& settings() const { return context_.settings; }
    // The caption of a language entry, for the widgets.
    QString lang(int entry) const { return context_.lang(entry); }

private:
    const OptionsContext& context_;
};

} // namespace veluna
