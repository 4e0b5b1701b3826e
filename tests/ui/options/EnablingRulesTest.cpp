/*
 * Runs one table-driven test over several pages. Each rule gives a page factory, a setter that
 * stores the setting that ticks or unticks a box, the box's object name, and the controls that
 * follow the box. For both starting states the test builds the page, retranslates and fills it,
 * and checks the box. It then sets the box on, off and on again, checking the controls' enabled
 * state at each step.
 */
#include "DxccPage.h"
#include "FiltersPage.h"
#include "LotwPage.h"
#include "OptionsPageRig.h"
#include "SpotsPage.h"

#include <QCheckBox>
#include <functional>

using namespace veluna;

namespace {

// A box of a page and the controls it enables, as filled from the settings and as clicked.
struct EnablingRule {
    const char* name;
    // Builds the page from the shared context; make<Page> fits here for every page type.
    std::function<std::unique_ptr<OptionsPage>(const OptionsContext&)> makePage;
    std::function<void(TSettings&, bool)> store; // the settings that tick (or untick) the box
    const char* box;
    // Object names of the controls that must be enabled exactly when the box is ticked.
    std::vector<const char*> enabled;
};

template <class Page> std::unique_ptr<OptionsPage> make(const OptionsContext& context) {
    // The page is created without a parent, so the unique_ptr alone owns it.
    return std::make_unique<Page>(context, nullptr);
}

class EnablingRulesTest : public veluna::testing::OptionsContextRig {};

TEST_F(EnablingRulesTest, EachBoxEnablesItsControls) {
    // For old spots, a nonzero DeltaTime (30) ticks the box and 0 unticks it.
    const EnablingRule rules[] = {
        {"DXCC alarms",
         make<DxccPage>,
         [](TSettings& s, bool on) { s.DXCC = on; },
         "dxccAlarms",
         {"alarmOnBand", "alarmOnMode"}},
        {"LoTW search",
         make<LotwPage>,
         [](TSettings& s, bool on) { s.LotwSearch = on; },
         "lotwSearch",
         {"lotwPortable", "lotwAlarms", "site"}},
        {"DX shown", make<SpotsPage>, [](TSettings& s, bool on) { s.ShowDX = on; }, "showDx", {"archiveDx"}},
        {"WWV shown",
         make<SpotsPage>,
         [](TSettings& s, bool on) { s.ShowWWV = on; },
         "showWwv",
         {"archiveWwv"}},
        {"ANN shown",
         make<SpotsPage>,
         [](TSettings& s, bool on) { s.ShowANN = on; },
         "showAnn",
         {"archiveAnn"}},
        {"CHAT shown",
         make<SpotsPage>,
         [](TSettings& s, bool on) { s.ShowChat = on; },
         "showChat",
         {"archiveChat"}},
        {"old spots",
         make<FiltersPage>,
         [](TSettings& s, bool on) { s.DeltaTime = on ? 30 : 0; },
         "rejectOldSpots",
         {"threshold", "thresholdLabel"}},
    };
    for (const EnablingRule& rule : rules) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(rule.name) + (on ? " ticked" : " unticked"));
            settings = TSettings{};
            rule.store(settings, on);
            const std::unique_ptr<OptionsPage> page = rule.makePage(context);
            page->retranslate();
            page->fill();
            QCheckBox& box = control<QCheckBox>(*page, rule.box);
            EXPECT_EQ(box.isChecked(), on);
            // The first step checks the state left by fill() without a click. The next two steps
            // click the box off and back, so both the fill path and the click path are covered.
            for (bool ticked : {on, !on, on}) {
                // A click is only made when the box differs from the wanted state.
                if (box.isChecked() != ticked)
                    box.click();
                for (const char* name : rule.enabled)
                    EXPECT_EQ(control<QWidget>(*page, name).isEnabled(), ticked) << name;
            }
        }
    }
}

} // namespace
