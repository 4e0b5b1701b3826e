// The country information window over the shipped country file, at a fixed instant of December.

#include "CountryWindow.h"
#include "ByteText.h"
#include "DayNightChart.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "RecordingNotifier.h"
#include "TSettings.h"
#include "WindowShot.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

class CountryWindowTest : public MainWindowFixture {
protected:
    void prepare(EngineOptions& o) override {
        o.clock = Clock::frozenAt(*Clock::parseUtc("2026-12-12T12:34:30Z"));
    }
    void SetUp() override {
        MainWindowFixture::SetUp();
        country = std::make_unique<CountryWindow>(window->engine(), text, notifier);
    }
    void TearDown() override {
        country.reset();
        MainWindowFixture::TearDown();
    }
    void type(const QString& prefix) {
        country->prefixField().clear();
        QTest::keyClicks(&country->prefixField(), prefix);
        country->searchButton().click();
    }
    QString shown(const char* label) { return country->label(label).text(); }

    ByteText text;
    RecordingNotifier notifier;
    std::unique_ptr<CountryWindow> country;
};

TEST_F(CountryWindowTest, APrefixFoundAfterShorteningOrNotFound) {
    type("dl");
    EXPECT_EQ(country->prefixField().text(), "DL"); // upper case as typed
    EXPECT_EQ(shown("name"), "Fed.Rep.of-Germany");
    EXPECT_EQ(shown("mainPrefix"), "Main prefix: DL");
    EXPECT_EQ(shown("wazZone"), "WAZ: 14");
    EXPECT_EQ(shown("ituZone"), "ITU: 28");
    EXPECT_EQ(shown("localTime").right(5), "13:34");
    EXPECT_TRUE(shown("dxSun").endsWith("UTC")) << shown("dxSun").toStdString();

    // No block lists JWZ: the search takes JW.
    type("JWZ");
    EXPECT_EQ(country->prefixField().text(), "JWZ");
    EXPECT_EQ(shown("name"), "Svalbard");

    // Nothing found: the error, and Svalbard stays.
    type("QQ");
    EXPECT_EQ(notifier.shown(), (std::vector<Box>{{BoxKind::Error, window->engine().texts()[127]}}));
    EXPECT_EQ(shown("name"), "Svalbard");
}

TEST_F(CountryWindowTest, TheStationsOwnEntityIsAtNoDistance) {
    TSettings& s = window->engine().settings();
    s.MyLat = 46.87; // Switzerland's position in the country file
    s.MyLong = 8.12;
    type("HB");
    EXPECT_TRUE(shown("distance").contains(": 0 km = 0 mi")) << shown("distance").toStdString();
    EXPECT_TRUE(shown("azimuth").contains(QStringLiteral(":   0°  (LP: 180°)")))
        << shown("azimuth").toStdString();
    EXPECT_EQ(shown("dxSun"), shown("ownSun"));
}

// December: polar night on Svalbard, midnight sun in Antarctica (filed at the South Pole), a day in Germany;
// the station at Geneva.
TEST_F(CountryWindowTest, TheChartShowsTheSunCaseOfEachRow) {
    struct Case {
        const char* prefix;
        bool oneBar;
        bool day; // of the one bar, or of the middle one
    };
    const Case cases[] = {{"JW", true, false}, {"AX0", true, true}, {"DL", false, true}};
    country->show();
    for (const Case& c : cases) {
        type(QString::fromLatin1(c.prefix));
        const std::vector<DayNightBar>& bars = country->chart().dxBars();
        ASSERT_EQ(bars.size(), c.oneBar ? 1u : 3u) << c.prefix << " " << shown("name").toStdString();
        EXPECT_EQ(bars[bars.size() / 2].day, c.day) << c.prefix;
        EXPECT_EQ(bars.front().from, 0) << c.prefix;
        EXPECT_EQ(bars.back().to, 24) << c.prefix;
        // The station's row: a day at Geneva.
        EXPECT_EQ(country->chart().localBars().size(), 3u) << c.prefix;

        // The rendered row: the middle of the UTC day in the bar's colour.
        const QImage image = country->chart().grab().toImage();
        const QColor noon =
            image.pixelColor(country->chart().xOfHour(12) * image.width() / country->chart().width(),
                             country->chart().yOfDxRow() * image.height() / country->chart().height());
        EXPECT_EQ(noon, c.day ? DayNightChart::kDay : DayNightChart::kNight) << c.prefix;
    }
    EXPECT_NEAR(country->chart().now(), 12 + 34.5 / 60, 0.01); // the marker at the clock's time
}

// The last spot's entity is searched, its matched prefix shown; without a spot the last values stay.
TEST_F(CountryWindowTest, OpensOnTheLastSpotsEntity) {
    country->openOnLastSpot({"JW", "JW5", 14, ""});
    EXPECT_TRUE(country->isVisible());
    EXPECT_EQ(country->prefixField().text(), "JW5");
    EXPECT_EQ(shown("name"), "Svalbard");
    country->openOnLastSpot({});
    EXPECT_EQ(shown("name"), "Svalbard");
    country->openOnLastSpot({"9999", "", 0, ""});
    EXPECT_EQ(shown("name"), "Svalbard");
    EXPECT_TRUE(notifier.shown().empty());
}

TEST_F(CountryWindowTest, F10AndTheCountryEntryOpenTheWindowOnTheLastSpot) {
    window->showView(ViewId::DX);
    window->engine().receive(
        2, "DX de K1AB:      14025.0  JW5X         cw                             1234Z\r\n");
    window->engine().drainOnce();
    QAction* entry = window->menuAction("country");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F10));
    entry->trigger();
    ASSERT_NE(window->countryWindow(), nullptr);
    EXPECT_TRUE(window->countryWindow()->isVisible());
    EXPECT_EQ(window->countryWindow()->label("name").text(), "Svalbard");
    EXPECT_EQ(window->countryWindow()->prefixField().text(), "JW");
}

// A DXpedition's spot opens the window on its own entity, with the zones of its entry and how it was found; a
// prefix typed afterwards shows the entity's main data and no longer says how a callsign was found.
TEST_F(CountryWindowTest, ASpotOfAWholeCallsignShowsItsEntryAndHowItWasFound) {
    window->showView(ViewId::DX);
    window->engine().receive(
        2, "DX de K1AB:      14025.0  3Y0J         cw                             1234Z\r\n");
    window->engine().drainOnce();
    window->menuAction("country")->trigger();
    CountryWindow& w = *window->countryWindow();
    EXPECT_EQ(w.label("name").text(), "Bouvet");
    EXPECT_EQ(w.label("wazZone").text(), "WAZ: 38");
    EXPECT_EQ(w.label("continent").text(), "AF");
    EXPECT_EQ(w.label("found").text(), "whole callsign 3Y0J in the country file");
    EXPECT_EQ(w.prefixField().text(), "3Y5");

    country->openForCallsign("KC4AAA/M");
    EXPECT_EQ(shown("name"), "Antarctica");
    EXPECT_EQ(shown("wazZone"), "WAZ: 39"); // the South Pole station's own zone, not Antarctica's 13
    EXPECT_EQ(shown("found"), "whole callsign KC4AAA in the country file, portable form");
    type("CE9");
    EXPECT_EQ(shown("found"), "");
    EXPECT_TRUE(notifier.shown().empty());
}

TEST_F(CountryWindowTest, CallsignCountryWindowShot) {
    country->openForCallsign("KC4AAA/M");
    country->resize(country->sizeHint());
    saveWindowShot(*country, QStringLiteral("country-window-callsign"));
}

TEST_F(CountryWindowTest, CountryWindowShot) {
    type("VP8");
    country->resize(country->sizeHint());
    saveWindowShot(*country, QStringLiteral("country-window"));
}

} // namespace
