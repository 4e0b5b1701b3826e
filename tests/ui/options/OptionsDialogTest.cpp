/*
 * Runs the options dialog inside a whole main window. It covers when the dialog first appears, how
 * the actions open it and where it is placed, and its page list. It also covers what OK and Cancel
 * do to the engine's settings, the views, the application font and the settings store. Fixtures
 * that override prepare() write values into the store file before the window is built, such as a
 * known callsign or a radio on a serial port. OptionsRunTest finds controls by object name
 * anywhere in the dialog and collects message-box texts through a watcher. Language tests write
 * copies of the English file into the test folder.
 */
#include "OptionsDialog.h"
#include "ColorsPage.h"
#include "FontMapping.h"
#include "FontsPage.h"
#include "SerialDeviceMap.h"
#include "SettingsExport.h"
#include "ui/MainWindowFixture.h"
#include "ui/MessageBoxWatcher.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <map>
#include <sstream>

using namespace veluna;
using namespace veluna::testing;

namespace {

using OptionsDialogTest = MainWindowFixture;

// A station that has set its callsign before.
class KnownStationTest : public MainWindowFixture {
protected:
    void prepare(EngineOptions& o) override {
        // A callsign already in the store makes the splash leave the options closed, unlike the
        // first-run test below.
        SettingsStore(o.storeFile).open()->writeString("MyCall", "F5XYZ");
    }
};

} // namespace

TEST_F(OptionsDialogTest, FirstRunOpensTheLocalPageOnceTheSplashHasGone) {
    OptionsDialog* dialog = window->optionsDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    // Without a stored callsign, closing the splash opens the dialog, non-modal, on the Local
    // page.
    window->splashClosed();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->currentPage(), OptionsPageId::Local);
    EXPECT_FALSE(dialog->isModal());
}

TEST_F(KnownStationTest, SplashLeavesTheOptionsClosedAndTheMenuOpensThemOnTheGeneralPage) {
    window->splashClosed();
    OptionsDialog& dialog = *window->optionsDialog();
    EXPECT_FALSE(dialog.isVisible());
    // Both actions are enabled and open the same dialog on the General page.
    for (const char* name : {"options", "optionsButton"}) {
        QAction* a = window->menuAction(name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
        a->trigger();
        EXPECT_TRUE(dialog.isVisible()) << name;
        EXPECT_EQ(dialog.currentPage(), OptionsPageId::General) << name;
        // Over the main window and kept on its screen (here the dialog is larger than the window).
        const QRect screen = window->screen()->availableGeometry();
        const QRect frame = dialog.frameGeometry();
        EXPECT_TRUE(frame.left() >= screen.left() && frame.top() >= screen.top()) << name;
        // A far edge may pass the screen's edge only when the near edge sits exactly on the
        // screen's edge.
        EXPECT_TRUE(frame.right() <= screen.right() || frame.left() == screen.left()) << name;
        EXPECT_TRUE(frame.bottom() <= screen.bottom() || frame.top() == screen.top()) << name;
        EXPECT_TRUE(frame.intersects(window->frameGeometry())) << name;
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST_F(OptionsDialogTest, PagesAreListedInTheirOrderWithTheLanguageCaptions) {
    const auto* list = window->optionsDialog()->findChild<QListWidget*>(QStringLiteral("pageList"));
    ASSERT_NE(list, nullptr);
    // The expected captions are the English ones, in list order.
    ASSERT_EQ(list->count(), kOptionsPages);
    const QString expected[] = {"General", "Local",  "DXCC",     "LoTW",    "IOTA",     "Spots",
                                "Filters", "Extras", "Chat",     "Sound",   "Spelling", "Terminals",
                                "Scripts", "TNC",    "Commands", "Colours", "Fonts",    "CAT"};
    for (int i = 0; i < kOptionsPages; ++i)
        EXPECT_EQ(list->item(i)->text(), expected[i]) << i;
}

namespace {

// The shipped English file with some entries in another language, saved under another code.
void writeLanguageFile(const std::filesystem::path& folder, const std::string& code,
                       const std::map<int, std::string>& entries) {
    // Entries are numbered from 1 over the non-empty lines that do not start with #. Comment and
    // blank lines are copied unchanged.
    std::istringstream english(readBytes(std::filesystem::path(VELUNA_DATA) / "VLNMSG83.ENU"));
    std::string out, line;
    int entry = 0;
    while (std::getline(english, line)) {
        // A trailing carriage return is removed before the checks, and every line is written back
        // ending in CR LF.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // ++entry is never zero here, so it only advances the count before the map lookup.
        if (!line.empty() && line[0] != '#' && ++entry && entries.count(entry))
            line = entries.at(entry);
        out += line + "\r\n";
    }
    // The VLNMSG83.<code> name is what the language list reads.
    writeBytes(folder / ("VLNMSG83." + code), out);
}

class OptionsRunTest : public MainWindowFixture {
protected:
    MessageBoxWatcher boxes;

    OptionsDialog& open(OptionsPageId page = OptionsPageId::General) {
        window->openOptions(page);
        return *window->optionsDialog();
    }
    template <class T> T& control(const char* name) {
        T* found = window->optionsDialog()->findChild<T*>(QLatin1String(name));
        // A missing control throws std::runtime_error, which fails the test.
        if (!found)
            throw std::runtime_error(std::string("no control ") + name);
        return *found;
    }
    void press(const char* button) { control<QPushButton>(button).click(); }
    QString caption(int entry) const { return QString::fromLatin1(window->engine().texts()[entry].c_str()); }
};

// A radio on the port that connection 1's serial TNC would take.
class PortConflictTest : public OptionsRunTest {
protected:
    void prepare(EngineOptions& o) override {
        auto key = SettingsStore(o.storeFile).open();
        key->writeString("MyCall", "F5XYZ");
        // Serial device 7 maps to /dev/null, COMPortNr and CATport are both 7, and a CAT radio is
        // chosen. Port 7 is therefore already taken.
        key->writeString(SerialDeviceMap::storeName(7), "/dev/null");
        key->writeInteger("COMPortNr", 7);
        key->writeInteger("CATTxvr", 1);
        key->writeInteger("CATport", 7);
    }
};

} // namespace

TEST_F(OptionsRunTest, ChangedLanguageReCaptionsTheWindowAndTheDialogAtOnce) {
    writeLanguageFile(dir.path(), "DEU",
                      {{1, "&Datei"},
                       {12, "&Einstellungen"},
                       {175, "Einstellungen"},
                       {180, "Allgemein"},
                       {35, "Abbrechen"}});
    OptionsDialog& dialog = open();
    auto& language = control<QComboBox>("language");
    // Items start with their code, so a prefix match finds DEU.
    const int german = language.findText(QStringLiteral("DEU"), Qt::MatchStartsWith);
    ASSERT_GE(german, 0);
    language.setCurrentIndex(german);
    press("ok");

    EXPECT_EQ(window->engine().settings().Language, "DEU");
    // The menu, tooltip, dialog title, page list and Cancel all show the new entries right after
    // OK, without reopening.
    EXPECT_EQ(window->menuBar()->actions().at(0)->text(), "&Datei");
    EXPECT_EQ(window->menuAction("options")->text(), "&Einstellungen");
    EXPECT_EQ(window->menuAction("optionsButton")->toolTip(), "&Einstellungen");
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen");
    EXPECT_EQ(control<QListWidget>("pageList").item(0)->text(), "Allgemein");
    EXPECT_EQ(control<QPushButton>("cancel").text(), "Abbrechen");
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();

    // And back: the English captions return.
    open();
    language.setCurrentIndex(language.findText(QStringLiteral("ENU"), Qt::MatchStartsWith));
    press("ok");
    EXPECT_EQ(window->menuBar()->actions().at(0)->text(), "&File");
    EXPECT_EQ(dialog.windowTitle(), "Options");
}

TEST_F(OptionsRunTest, CancelAfterColourAndFontChangesLeavesTheViewsAsTheyWere) {
    const QColor background = window->grid(ViewId::T1).palette().color(QPalette::Base);
    const QFont font = window->grid(ViewId::T1).font();
    const TSettings before = window->engine().settings();
    OptionsDialog& dialog = open(OptionsPageId::Colors);

    // Row 0 with the background button changes the colour compared below with ColBkMon.
    control<QTableWidget>("colorGrid").setCurrentCell(0, 0);
    press("backgroundColor");
    auto& colours = control<QColorDialog>("colorPicker");
    colours.setCurrentColor(QColor(Qt::red));
    colours.accept();
    dialog.setCurrentPage(OptionsPageId::Fonts);
    press("changeTerminalFont");
    auto& fonts = control<QFontDialog>("fontPicker");
    QFont big = fonts.currentFont();
    big.setPointSize(big.pointSize() + 7);
    fonts.setCurrentFont(big);
    fonts.accept();
    // The working colour must really have changed, so the later equality shows Cancel undoing it.
    ASSERT_NE(
        static_cast<const ColorsPage&>(dialog.page(OptionsPageId::Colors)).workingColors().background(0),
        before.Colors.ColBkMon);

    // The typed callsign must be dropped by Cancel too.
    control<QLineEdit>("callsign").setText(QStringLiteral("XX9XX"));
    press("cancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(window->grid(ViewId::T1).palette().color(QPalette::Base), background);
    EXPECT_EQ(window->grid(ViewId::T1).font(), font);
    EXPECT_EQ(window->engine().settings().Colors.ColBkMon, before.Colors.ColBkMon);
    EXPECT_EQ(window->engine().settings().FontRX.Size, before.FontRX.Size);

    // Shown again, the pages show the settings, not what was cancelled.
    open(OptionsPageId::Colors);
    EXPECT_EQ(
        static_cast<const ColorsPage&>(dialog.page(OptionsPageId::Colors)).workingColors().background(0),
        before.Colors.ColBkMon);
    EXPECT_EQ(static_cast<const FontsPage&>(dialog.page(OptionsPageId::Fonts)).workingTerminalFont().Size,
              before.FontRX.Size);
    EXPECT_EQ(control<QLineEdit>("callsign").text().toStdString(), before.MyCall);
}

TEST_F(OptionsRunTest, OkAppliesColoursAndFontsToTheViewsAtOnce) {
    open(OptionsPageId::Colors);
    control<QTableWidget>("colorGrid").setCurrentCell(4, 0); // the DX window
    press("backgroundColor");
    auto& colours = control<QColorDialog>("colorPicker");
    colours.setCurrentColor(QColor(0x12, 0x34, 0x56));
    colours.accept();
    press("ok");
    // 0x12, 0x34, 0x56 is stored as 0x563412, with red in the lowest byte.
    EXPECT_EQ(window->engine().settings().Colors.ColBkDX, 0x563412);
    EXPECT_EQ(window->grid(ViewId::DX).palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
}

TEST_F(OptionsRunTest, AnUnknownDxccLinkKeepsTheDialogOpenThroughCancelUntilCorrected) {
    OptionsDialog& dialog = open(OptionsPageId::Extras);
    auto& links = control<QTableWidget>("dxccLinks");
    links.setItem(0, 0, new QTableWidgetItem(QStringLiteral("W1XYZ")));
    // QQQ is refused on OK. One box shows caption 127 with the value, and the dialog returns to
    // Extras with the bad cell current.
    links.setItem(0, 1, new QTableWidgetItem(QStringLiteral("QQQ")));
    dialog.setCurrentPage(OptionsPageId::General);
    press("ok");
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], caption(127) + ": QQQ ");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.currentPage(), OptionsPageId::Extras);
    EXPECT_EQ(links.currentRow(), 0);
    EXPECT_EQ(links.currentColumn(), 1);

    // While the bad link stands, neither Cancel nor closing hides the dialog.
    press("cancel");
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());

    links.setItem(0, 1, new QTableWidgetItem(QStringLiteral("DL")));
    press("ok");
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(window->engine().settings().DxccLinks.size(), 1u);
    // The corrected DL is stored padded with spaces to four characters.
    EXPECT_EQ(window->engine().settings().DxccLinks[0].Prefix, "DL  ");
}

TEST_F(PortConflictTest, ChoosingTheSerialTncOnARadiosPortWarnsAndTheChoiceStays) {
    open(OptionsPageId::Terminals);
    auto& serial = control<QRadioButton>("serialInterface");
    // With port 7 taken, the click shows the conflict box but leaves the serial radio checked.
    serial.click();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.texts[0], "COM7 is already used for another device!");
    EXPECT_TRUE(serial.isChecked());
    press("cancel");
}

TEST_F(OptionsRunTest, EveryChangedValueIsInTheStoreAfterOk) {
    open(OptionsPageId::Local);
    control<QLineEdit>("callsign").setText(QStringLiteral("DL1ABC"));
    control<QCheckBox>("echo").click();
    control<QLineEdit>("shortcut3").setText(QStringLiteral("SH/ANN"));
    control<QLineEdit>("chatGroup2").setText(QStringLiteral("vhf"));
    control<QLineEdit>("site").setText(QStringLiteral("http://example.org/"));
    press("ok");
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();

    // Exports the store in Regedit 4 form and searches the text. ChatGroups is matched by name
    // only, and vhf anywhere in the file.
    const auto file = dir / "export.reg";
    ASSERT_TRUE(exportSettings(window->engine().store(), file, RegForm::Regedit4).ok);
    const std::string exported = readBytes(file);
    // The echo click turned it off, so it is stored as dword 0. The site is stored as example.org,
    // without the scheme or the trailing slash.
    for (const char* line : {"\"MyCall\"=\"DL1ABC\"", "\"Echo\"=dword:00000000", "\"Shortcut3\"=\"SH/ANN\"",
                             "\"ChatGroups\"=", "\"VELUNAsite\"=\"example.org\""})
        EXPECT_NE(exported.find(line), std::string::npos) << line;
    EXPECT_NE(exported.find("vhf"), std::string::npos);
}

TEST_F(OptionsRunTest, JapaneseTakesTheJapaneseFontAndLeavingItTheWesternOneAgain) {
    // Three language files with no changed entries, so only the code differs between them.
    writeLanguageFile(dir.path(), "JPN", {});
    writeLanguageFile(dir.path(), "DEU", {});
    writeLanguageFile(dir.path(), "FRA", {});
    const QFont western = QApplication::font();
    auto choose = [this](const char* code) {
        open();
        auto& language = control<QComboBox>("language");
        language.setCurrentIndex(language.findText(QLatin1String(code), Qt::MatchStartsWith));
        press("ok");
        EXPECT_EQ(window->engine().settings().Language, code);
    };
    choose("JPN");
    // JPN sets the application font to the family of the Japanese mapping of the 11-point setting
    // shown. Family and size are compared separately.
    EXPECT_EQ(QApplication::font().family(),
              mappedFont(TFontSetting{"MS Gothic", 11, false, false}, true).family());
    EXPECT_EQ(QApplication::font().pointSize(), 11);
    choose("DEU");
    // Any other language brings back the application font from before, and a second Western
    // language keeps it.
    EXPECT_EQ(QApplication::font(), western);
    choose("FRA");
    EXPECT_EQ(QApplication::font(), western);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('|').toStdString();
}
