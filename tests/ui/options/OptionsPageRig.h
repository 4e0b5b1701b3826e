#pragma once

// One page of the options dialog on its own, as the dialog drives it: captions from the English language file
// of the data folder, filled from settings the test sets up, shown, and taken into a form. Refusal beeps are
// counted.

#include "ByteText.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "OptionsContext.h"
#include "OptionsForm.h"
#include "WholeFile.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace veluna::testing {

// The settings, the English texts and the context the pages of a test share.
class OptionsContextRig : public ::testing::Test {
protected:
    TSettings settings;
    LanguageText texts;
    ByteText text;
    OptionsContext context{settings, texts, text, VELUNA_DATA, {}};
    int beeps = 0;

    void SetUp() override {
        const auto content = readWholeFile(std::filesystem::path(VELUNA_DATA) / "VLNMSG83.ENU");
        ASSERT_TRUE(content && readLanguageEntries(*content, texts));
        context.refusalBeep = [this] { ++beeps; };
    }

    QString caption(int entry) const { return text.toDisplay(texts[entry]); }

    template <class T> static T& control(const QWidget& page, const QString& name) {
        T* found = page.findChild<T*>(name);
        if (!found)
            throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
};

template <class Page> class OptionsPageRig : public OptionsContextRig {
protected:
    std::unique_ptr<Page> page;

    void SetUp() override {
        OptionsContextRig::SetUp();
        page = std::make_unique<Page>(context, nullptr);
        page->retranslate();
    }

    // Filled from the settings as they stand and shown, as when the dialog opens.
    void open() {
        page->fill();
        page->beginShowing();
        page->show();
        QApplication::setActiveWindow(page.get());
    }

    // What OK takes from the page, on a form whose values start at the built-in settings (so a value the
    // page does not write is not mistaken for one it does).
    OptionsForm taken() const {
        OptionsForm form;
        page->take(form);
        return form;
    }

    template <class T> T& control(const QString& name) const {
        return OptionsContextRig::control<T>(*page, name);
    }
};

} // namespace veluna::testing
