#pragma once

// Building blocks of the options pages' controls.

#include <QAnyStringView>
#include <QWidget>
#include <initializer_list>
#include <utility>

namespace veluna {

// A new control of type W with the object name it is found by (the dialog's tests, the page pictures); the
// arguments go to W's constructor as Qt takes them, the parent last.
template <class W, class... Args> W* namedWidget(QAnyStringView name, Args&&... args) {
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(name);
    return widget;
}

// Enables or disables the controls of one rule together.
inline void setWidgetsEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

} // namespace veluna
