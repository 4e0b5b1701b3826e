/*
 * Checks the general options page. It covers the round trip of echo, the exit warning, line and
 * page length, start window, both passwords, the per-window line limits and the time choice. It
 * also covers the start-window list and its StartMode numbers, and the language list built from
 * files in the data folder. The remaining tests check the spin-box ranges, the masked passwords
 * and the captions made from language entries. Tests set settings or context, call open(), then
 * inspect controls or read back through taken().
 */
#include "GeneralPage.h"
#include "OptionsPageRig.h"
#include "TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

using namespace veluna;

namespace {

class GeneralPageTest : public veluna::testing::OptionsPageRig<GeneralPage> {
protected:
    QComboBox& startWindow() { return control<QComboBox>("startWindow"); }
    QComboBox& language() { return control<QComboBox>("language"); }
};

TEST_F(GeneralPageTest, FillThenTakeGivesBackTheSettings) {
    TSettings changed;
    changed.Echo = false;
    changed.WarningOnExit = false;
    changed.MaxLineLength = 132;
    changed.PrLen = 72;
    changed.StartMode = 6;
    changed.Password = "K7QX";
    changed.Password2 = "";
    changed.MaxLinesMonitor = 300;
    changed.MaxLinesDX = 1200;
    changed.MaxLinesAlarm = 100;
    changed.MaxLinesLOTW = 6000;
    changed.DisplayLocalTime = false;
    // There are three cases: the defaults, changed, and other. other differs from changed in echo,
    // start mode, both lengths, the second password and the time choice.
    TSettings other = changed;
    other.Echo = true;
    other.StartMode = 4;
    other.MaxLineLength = 160;
    other.PrLen = 40;
    other.Password2 = "P\xE9TER"; // a character of the program's 8-bit set
    other.DisplayLocalTime = true;

    for (const TSettings& s : {TSettings{}, changed, other}) {
        settings = s;
        open();
        const TSettings v = taken().values;
        SCOPED_TRACE(s.StartMode);
        EXPECT_EQ(v.Echo, s.Echo);
        EXPECT_EQ(v.WarningOnExit, s.WarningOnExit);
        EXPECT_EQ(v.MaxLineLength, s.MaxLineLength);
        EXPECT_EQ(v.PrLen, s.PrLen);
        EXPECT_EQ(v.StartMode, s.StartMode);
        EXPECT_EQ(v.Password, s.Password);
        EXPECT_EQ(v.Password2, s.Password2);
        EXPECT_EQ(v.MaxLinesMonitor, s.MaxLinesMonitor);
        EXPECT_EQ(v.MaxLinesDX, s.MaxLinesDX);
        EXPECT_EQ(v.MaxLinesAlarm, s.MaxLinesAlarm);
        EXPECT_EQ(v.MaxLinesLOTW, s.MaxLinesLOTW);
        EXPECT_EQ(v.DisplayLocalTime, s.DisplayLocalTime);
        // The UTC radio must be the opposite of DisplayLocalTime.
        EXPECT_EQ(control<QRadioButton>("utcTime").isChecked(), !s.DisplayLocalTime);
    }
}

TEST_F(GeneralPageTest, StartWindowListShowsTerminalsFirstAndStoresTheWindowsNumbers) {
    const struct {
        const char* shown;
        int startMode;
    } choices[] = {{"Terminal (1)", 0}, {"Terminal (2)", 3}, {"Terminal (3)", 4}, {"Terminal (4)", 5},
                   {"DX", 1},           {"Alarm", 2},        {"LOTW", 6}};
    open();
    ASSERT_EQ(startWindow().count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(startWindow().itemText(i), choices[i].shown);
        startWindow().setCurrentIndex(i);
        EXPECT_EQ(taken().values.StartMode, choices[i].startMode) << choices[i].shown;
        // Setting that mode and calling fill() checks the reverse mapping from StartMode back to
        // the list index.
        settings.StartMode = choices[i].startMode;
        page->fill();
        EXPECT_EQ(startWindow().currentIndex(), i) << choices[i].shown;
    }
}

TEST_F(GeneralPageTest, LanguageListComesFromTheDataFolder) {
    veluna::testing::TempDir folder;
    // Only names starting VLNMSG83. count, so README is not listed. The name with a second dot is
    // listed under the code DEU.OLD, without a description.
    for (const char* name : {"VLNMSG83.ENU", "VLNMSG83.RUS", "VLNMSG83.DEU", "VLNMSG83.DEU.OLD", "README"})
        veluna::testing::writeBytes(folder / name, "x");
    context.dataFolder = folder.path();
    settings.Language = "DEU";
    open();

    QStringList shown;
    for (int i = 0; i < language().count(); ++i)
        shown << language().itemText(i);
    // Each language's own name in its own script.
    EXPECT_EQ(shown, QStringList({"DEU (german/deutsch)", "DEU.OLD", "ENU (english)",
                                  QString::fromUtf8("RUS (russian/русский)")}));
    // The items are in code order although the files were written in another order. The stored
    // code DEU selects its item, and taken() reports that item as languageItem.
    EXPECT_EQ(language().currentText(), "DEU (german/deutsch)");
    EXPECT_EQ(taken().languageItem, "DEU (german/deutsch)");

    // The item goes to OK as the bytes the language list made.
    language().setCurrentIndex(3);
    EXPECT_EQ(taken().languageItem, "RUS (russian/\xF0\xF3\xF1\xF1\xEA\xE8\xE9)");

    // Closing the dialog selects the current language again.
    page->fill();
    // Index 0 is DEU because settings.Language still holds it, although RUS was chosen.
    EXPECT_EQ(language().currentIndex(), 0);

    // A code without a file selects nothing, and nothing is taken.
    settings.Language = "FRA";
    open();
    EXPECT_EQ(language().currentIndex(), -1);
    EXPECT_EQ(taken().languageItem, "");
}

TEST_F(GeneralPageTest, RangesOfTheNumberFields) {
    const struct {
        const char* name;
        int minimum, maximum, step;
    } fields[] = {
        {"lineLength", 80, 160, 1},  {"pageLength", 40, 32767, 1},   {"linesMonitor", 100, 6000, 100},
        {"linesDx", 100, 6000, 100}, {"linesAlarm", 100, 6000, 100}, {"linesLotw", 100, 6000, 100},
    };
    // pageLength reaches 32767, the top of a signed 16-bit value. The four line-limit boxes step
    // by 100 between 100 and 6000.
    for (const auto& f : fields) {
        const QSpinBox& box = control<QSpinBox>(f.name);
        EXPECT_EQ(box.minimum(), f.minimum) << f.name;
        EXPECT_EQ(box.maximum(), f.maximum) << f.name;
        EXPECT_EQ(box.singleStep(), f.step) << f.name;
    }
}

TEST_F(GeneralPageTest, PasswordsAreNeverShownInTheClear) {
    settings.Password = "SECRET1";
    open();
    for (const char* name : {"password1", "password2"}) {
        const QLineEdit& field = control<QLineEdit>(name);
        EXPECT_EQ(field.echoMode(), QLineEdit::Password) << name;
        // In Password mode displayText holds only mask characters, so the stored text never
        // appears in it.
        EXPECT_FALSE(field.displayText().contains(QStringLiteral("SECRET1"))) << name;
    }
}

TEST_F(GeneralPageTest, CaptionsMadeOfEntries) {
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    // The terminal labels are entry 274 followed by a number. DX and LoTW are fixed words, not
    // entries.
    for (const QString& expected : {caption(274) + " 1", caption(274) + " 2", caption(14), QString("DX"),
                                    caption(15), QString("LoTW"), caption(273), caption(272)})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
    EXPECT_EQ(control<QCheckBox>("echo").text(), caption(268));
    EXPECT_EQ(control<QRadioButton>("localTime").text(), caption(277));
    EXPECT_EQ(control<QRadioButton>("utcTime").text(), "UTC");
}

} // namespace
