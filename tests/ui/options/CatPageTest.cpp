/*
 * Tests the CAT options page for two radios. Each radio's controls are found by object names of
 * the form "radio<n><Control>" and driven through the PageFixture helpers choose, taken and
 * portChecks. Because open() builds a fresh page from the current settings, every test edits the
 * settings before opening. The tests cover how a transceiver type presets the serial speed and
 * stop bits and asks for a port check, which controls each type enables, the rigctld host and
 * port, the fill-then-take round trip, and the contents of the choice lists.
 */
#include "CatPage.h"

#include "PageFixture.h"
#include "SettingsCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace veluna;

namespace {

// The page is replaced on each open(), so one test body can reopen it for every case in a loop.
class CatPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<CatPage> page;

    void open() { page = makePage<CatPage>(); }
    // For example, radio 2 and "Speed" give the name "radio2Speed".
    QComboBox* list(int radio, const char* name) {
        const std::string full = "radio" + std::to_string(radio) + name;
        return child<QComboBox>(*page, full.c_str());
    }
    QSpinBox* civ(int radio) {
        const std::string full = "radio" + std::to_string(radio) + "Civ";
        return child<QSpinBox>(*page, full.c_str());
    }
    // Same naming scheme as list(), for any widget type, e.g. the rigctld line edit or the DTR
    // check box.
    template <typename Widget> Widget* control(int radio, const char* name) {
        const std::string full = "radio" + std::to_string(radio) + name;
        return child<Widget>(*page, full.c_str());
    }
};

} // namespace

TEST_F(CatPageTest, ATypeChoicePresetsThePortAndAsksForThePortCheck) {
    struct Case {
        int type;
        int baud, stopBits; // indexes after the choice
    };
    // The controls start at 115200 baud and one stop bit.
    const Case cases[] = {{1, 2, 1}, {2, 2, 1}, {3, 2, 1}, {4, 4, 0},
                          {5, 6, 0}, {6, 7, 0}, {7, 7, 0}, {0, 7, 0}};
    for (int radio = 1; radio <= 2; ++radio) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << "radio " << radio << " type " << c.type);
            // Reset before every case, so the preset from the previous type choice is not what the
            // next case starts from.
            settings.Cat[static_cast<std::size_t>(radio - 1)].CATBaudIndex = 7;
            settings.Cat[static_cast<std::size_t>(radio - 1)].CATStopBitsIndex = 0;
            open();
            // Cleared after open(), so only the checks asked for by the choice below are compared.
            portChecks.clear();
            choose(list(radio, "Type"), c.type);
            EXPECT_EQ(list(radio, "Speed")->currentIndex(), c.baud);
            EXPECT_EQ(list(radio, "StopBits")->currentIndex(), c.stopBits);
            EXPECT_EQ(portChecks,
                      std::vector<PortChoice>{radio == 1 ? PortChoice::Radio1 : PortChoice::Radio2});
            // The preset baud must also reach the taken settings, not only the combo box.
            const TCatRadio& taken = this->taken(*page).values.Cat[static_cast<std::size_t>(radio - 1)];
            EXPECT_EQ(taken.CATTxvr, c.type);
            EXPECT_EQ(taken.CATBaudIndex, c.baud);
        }
    }
}

// Requests come in the order the ports were changed.
TEST_F(CatPageTest, ChangingAPortAsksForThePortCheck) {
    open();
    // The list index is not the port number: index 0 is taken as port 1, and index 2 as port 4.
    choose(list(2, "Port"), 0);
    choose(list(1, "Port"), 2);
    EXPECT_EQ(portChecks, (std::vector<PortChoice>{PortChoice::Radio2, PortChoice::Radio1}));
    const OptionsForm form = taken(*page);
    EXPECT_EQ(form.values.Cat[0].CATport, 4);
    EXPECT_EQ(form.values.Cat[1].CATport, 1);
}

// For each type, it first checks the state after filling. It then switches between type 1 and type
// 4 to check that the change of choice flips the CI-V field too.
TEST_F(CatPageTest, TheCivAddressIsEnabledOnlyForIcom) {
    for (int type = 0; type <= 7; ++type) {
        settings.Cat[0].CATTxvr = type;
        open();
        EXPECT_EQ(civ(1)->isEnabled(), type == 4) << type;
        choose(list(1, "Type"), type == 4 ? 1 : 4);
        EXPECT_EQ(civ(1)->isEnabled(), type != 4) << type;
    }
}

// Type 7 enables the host and port and disables every serial control, including DTR and RTS; the
// other types do the reverse.
TEST_F(CatPageTest, RigctldTakesAnAddressAndNoSerialLine) {
    for (int type = 0; type <= 7; ++type) {
        SCOPED_TRACE(type);
        settings.Cat[1].CATTxvr = type;
        open();
        const bool rigctld = type == 7;
        EXPECT_EQ(control<QLineEdit>(2, "RigctldHost")->isEnabled(), rigctld);
        EXPECT_EQ(control<QSpinBox>(2, "RigctldPort")->isEnabled(), rigctld);
        for (const char* serial : {"Port", "Speed", "StopBits"})
            EXPECT_EQ(list(2, serial)->isEnabled(), !rigctld) << serial;
        EXPECT_EQ(control<QCheckBox>(2, "DtrHigh")->isEnabled(), !rigctld);
        EXPECT_EQ(control<QCheckBox>(2, "RtsHigh")->isEnabled(), !rigctld);
        // Radio 1 keeps its own rules.
        EXPECT_FALSE(control<QLineEdit>(1, "RigctldHost")->isEnabled());
        // Switching to or away from rigctld flips the enabled state without reopening the page.
        choose(list(2, "Type"), rigctld ? 1 : 7);
        EXPECT_EQ(control<QLineEdit>(2, "RigctldHost")->isEnabled(), !rigctld);
        EXPECT_EQ(list(2, "Speed")->isEnabled(), rigctld);
    }
}

// Untouched settings show the default host and port. Surrounding spaces in the host are dropped on
// take, and radio 2's host is left at its default.
TEST_F(CatPageTest, TheRigctldHostIsTakenTrimmedAndThePortWithinItsRange) {
    settings.Cat[0].CATTxvr = 7;
    open();
    EXPECT_EQ(control<QLineEdit>(1, "RigctldHost")->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(control<QSpinBox>(1, "RigctldPort")->value(), 4532);
    EXPECT_EQ(control<QSpinBox>(1, "RigctldPort")->minimum(), 1);
    EXPECT_EQ(control<QSpinBox>(1, "RigctldPort")->maximum(), 65535);
    control<QLineEdit>(1, "RigctldHost")->setText(QStringLiteral("  shack-pi.local "));
    control<QSpinBox>(1, "RigctldPort")->setValue(4533);
    const OptionsForm form = taken(*page);
    EXPECT_EQ(form.values.Cat[0].CATRigctldHost, "shack-pi.local");
    EXPECT_EQ(form.values.Cat[0].CATRigctldPort, 4533);
    EXPECT_EQ(form.values.Cat[1].CATRigctldHost, "127.0.0.1");
}

TEST_F(CatPageTest, FillThenTakeGivesTheSettingsBack) {
    // Each row holds both radios' settings, given positionally in TCatRadio's field order.
    const TCatRadio cases[][2] = {
        {TCatRadio{3, 5, 0, true, false, 4, 0x5C, 2, 12, 0, 0, "10.0.0.7", 4533},
         TCatRadio{1, 0, 1, false, true, 1, 0, 11, 15, 0, 0, "127.0.0.1", 4532}},
        {TCatRadio{4, 7, 1, true, true, 6, 0x94, 24, 24, 0, 0, "127.0.0.1", 1},
         TCatRadio{3, 2, 0, false, false, 7, 0x04, 0, 0, 0, 0, "shack-pi.local", 65535}},
    };
    for (const auto& c : cases) {
        settings.Cat = {c[0], c[1]};
        open();
        OptionsForm form;
        // Filler values of 99 make any field that take() fails to write show up as a mismatch.
        form.values.Cat = {TCatRadio{99, 99, 99, false, false, 99, 99, 99, 99, 0, 0},
                           TCatRadio{99, 99, 99, false, false, 99, 99, 99, 99, 0, 0}};
        page->take(form);
        for (std::size_t r = 0; r < 2; ++r) {
            SCOPED_TRACE(r);
            const TCatRadio& got = form.values.Cat[r];
            const TCatRadio& want = c[r];
            EXPECT_EQ(got.CATport, want.CATport);
            EXPECT_EQ(got.CATBaudIndex, want.CATBaudIndex);
            EXPECT_EQ(got.CATStopBitsIndex, want.CATStopBitsIndex);
            EXPECT_EQ(got.CATDtrHigh, want.CATDtrHigh);
            EXPECT_EQ(got.CATRtsHigh, want.CATRtsHigh);
            EXPECT_EQ(got.CATTxvr, want.CATTxvr);
            EXPECT_EQ(got.CATciv, want.CATciv);
            EXPECT_EQ(got.CATRigctldHost, want.CATRigctldHost);
            EXPECT_EQ(got.CATRigctldPort, want.CATRigctldPort);
            EXPECT_EQ(got.CATminBand, want.CATminBand);
            EXPECT_EQ(got.CATmaxBand, want.CATmaxBand);
            // The MHz limits are not stored values. They are derived from the chosen band indexes
            // through the codec.
            EXPECT_DOUBLE_EQ(got.CATminMHz, codec::catMinMHz(want.CATminBand));
            EXPECT_DOUBLE_EQ(got.CATmaxMHz, codec::catMaxMHz(want.CATmaxBand));
        }
    }
}

// Port 9 has no entry in the list, so nothing is selected. Take still returns 9 instead of
// overwriting it.
TEST_F(CatPageTest, APortWithoutDeviceIsKept) {
    settings.Cat[0].CATport = 9;
    open();
    EXPECT_EQ(list(1, "Port")->currentIndex(), -1);
    EXPECT_EQ(taken(*page).values.Cat[0].CATport, 9);
}

TEST_F(CatPageTest, TheChoiceLists) {
    open();
    auto* types = list(1, "Type");
    ASSERT_EQ(types->count(), 8);
    EXPECT_EQ(types->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(types->itemText(3), QStringLiteral("Yaesu (FT-900/920/990/1000)"));
    EXPECT_EQ(types->itemText(6), QStringLiteral("Yaesu (FT-817/857/897)"));
    EXPECT_EQ(types->itemText(7), QStringLiteral("Hamlib rigctld (network)"));
    EXPECT_EQ(list(2, "Speed")->count(), 8);
    ASSERT_EQ(list(1, "MinBand")->count(), 25);
    ASSERT_EQ(list(1, "MaxBand")->count(), 25);
    EXPECT_EQ(list(1, "MinBand")->itemText(24), QStringLiteral("75500 MHz"));
    EXPECT_EQ(list(1, "MaxBand")->itemText(10), QStringLiteral("30 MHz"));
    EXPECT_EQ(civ(2)->maximum(), 0xFF);
    // Each port entry shows the port name together with its device path.
    EXPECT_EQ(list(1, "Port")->itemText(1), QStringLiteral("COM3 (/dev/ttyUSB0)"));
}
