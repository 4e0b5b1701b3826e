#pragma once

// A page of the options dialog on its own, over the shared rig, with three serial ports and the dialog-level
// actions recorded.

#include "OptionsPageRig.h"
#include "TempDir.h"

#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veluna::testing {

// With the serial ports and the dialog-level actions of the shared rig recorded.
class PageFixture : public OptionsContextRig {
protected:
    std::vector<PortChoice> portChecks;
    std::vector<SpellingChoice> spellingTests;

    void SetUp() override {
        OptionsContextRig::SetUp();
        context.serialPorts = {{1, "/dev/ttyS0"}, {3, "/dev/ttyUSB0"}, {4, "/dev/pts/5"}};
        context.portChosen = [this](PortChoice choice) { portChecks.push_back(choice); };
        context.testSpelling = [this](const SpellingChoice& choice) { spellingTests.push_back(choice); };
    }

    // The page as the dialog prepares it: captions, controls from the settings, then shown.
    template <typename Page> std::unique_ptr<Page> makePage() {
        auto page = std::make_unique<Page>(context, nullptr);
        page->retranslate();
        page->fill();
        page->beginShowing();
        return page;
    }

    // What OK would confirm from this page alone: the settings with the page's values in them.
    template <typename Page> OptionsForm taken(const Page& page) {
        OptionsForm form;
        form.values = settings;
        page.take(form);
        return form;
    }

    template <typename Widget> static Widget* child(const QWidget& page, const char* name) {
        return &control<Widget>(page, QLatin1String(name));
    }

    // The operator picks item index of a list, as a mouse choice does it.
    static void choose(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

} // namespace veluna::testing
