#pragma once

// A page of the options dialog on its own: the settings a test sets up, the English language file, the
// shipped data folder and three serial ports, with the dialog-level actions recorded.

#include "ByteText.h"
#include "LanguageFile.h"
#include "LanguageText.h"
#include "OptionsContext.h"
#include "OptionsForm.h"
#include "TSettings.h"
#include "TempDir.h"

#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace veluna::testing {

class PageFixture : public ::testing::Test {
protected:
    TSettings settings;
    LanguageText texts;
    ByteText text;
    OptionsContext context{settings, texts, text, VELUNA_DATA, {}};
    std::vector<PortChoice> portChecks;
    std::vector<SpellingChoice> spellingTests;

    PageFixture() {
        EXPECT_TRUE(readLanguageEntries(readBytes(std::string(VELUNA_DATA) + "/VLNMSG83.ENU"), texts));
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
        auto* w = page.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << "no control " << name;
        return w;
    }

    // The operator picks item index of a list, as a mouse choice does it.
    static void choose(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

} // namespace veluna::testing
