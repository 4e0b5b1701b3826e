/*
 * Checks the local options page, where the callsign and position are entered as latitude and
 * longitude with hemisphere radios, or as a six-character locator. The helpers act as the operator
 * does. typeInto() focuses, clears and types, and leave() moves focus to the callsign field so the
 * page acts on the field it left. Typed coordinates update the locator when a field is left or a
 * hemisphere is clicked. The locator sets the coordinates only when its sixth character arrives.
 * Refused locator keys are counted in the rig's beeps counter, while the coordinate fields drop
 * bad characters silently.
 */
#include "LocalPage.h"
#include "OptionsPageRig.h"

#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

using namespace veluna;

namespace {

class LocalPageTest : public veluna::testing::OptionsPageRig<LocalPage> {
protected:
    QLineEdit& callsign() { return control<QLineEdit>("callsign"); }
    QLineEdit& latitude() { return control<QLineEdit>("latitude"); }
    QLineEdit& longitude() { return control<QLineEdit>("longitude"); }
    QLineEdit& locator() { return control<QLineEdit>("locator"); }
    QRadioButton& button(const char* name) { return control<QRadioButton>(name); }

    // The operator types into a field and moves on to the next.
    void typeInto(QLineEdit& field, const char* keys) {
        field.setFocus();
        field.clear();
        // keyClicks sends real key events, so the page's key handling and length limits apply to
        // each character.
        QTest::keyClicks(&field, QString::fromLatin1(keys));
    }
    void leave(QLineEdit& field) {
        // Focusing the field first makes the move to the callsign a real focus change, even right
        // after typing.
        field.setFocus();
        callsign().setFocus();
    }
    void showsPosition(const char* lat, bool south, const char* lon, bool west) {
        EXPECT_EQ(latitude().text(), lat);
        EXPECT_EQ(button("south").isChecked(), south);
        EXPECT_EQ(button("north").isChecked(), !south);
        EXPECT_EQ(longitude().text(), lon);
        EXPECT_EQ(button("west").isChecked(), west);
        EXPECT_EQ(button("east").isChecked(), !west);
    }
};

TEST_F(LocalPageTest, StoredPositionIsShownWithItsLocator) {
    // The latitude and longitude texts hold magnitudes, and the sign goes to the radios. For
    // example, -33.9 shows as 33.9 with south checked.
    const struct {
        double lat, lon;
        const char* latText;
        bool south;
        const char* lonText;
        bool west;
        const char* locator;
    } cases[] = {
        {46.2, 6.1, "46.2", false, "6.1", false, "JN36BE"},
        {-33.9, 151.2, "33.9", true, "151.2", false, "QF56OC"},
        {40, -74, "40", false, "74", true, "FN30AA"},
        // More digits than can be typed are shown whole, so that OK keeps the position as it is.
        {47.123456789, -0.5, "47.123456789", false, "0.5", true, "IN97SC"},
    };
    for (const auto& c : cases) {
        settings.MyLat = c.lat;
        settings.MyLong = c.lon;
        open();
        SCOPED_TRACE(c.locator);
        showsPosition(c.latText, c.south, c.lonText, c.west);
        EXPECT_EQ(locator().text(), c.locator);
        EXPECT_TRUE(button("byCoordinates").isChecked());
        // taken() hands on the texts and hemisphere flags as they are shown.
        const OptionsForm form = taken();
        EXPECT_EQ(form.latitudeText, c.latText);
        EXPECT_EQ(form.south, c.south);
        EXPECT_EQ(form.longitudeText, c.lonText);
        EXPECT_EQ(form.west, c.west);
    }
}

TEST_F(LocalPageTest, LeavingTypedCoordinatesGivesTheirLocator) {
    // Starting at 10, 10 makes sure the locator checked below comes from the typed values.
    settings.MyLat = 10;
    settings.MyLong = 10;
    open();
    typeInto(latitude(), "46.2");
    leave(latitude());
    typeInto(longitude(), "6.1");
    leave(longitude());
    EXPECT_EQ(locator().text(), "JN36BE");

    // A hemisphere clicked turns the locator over at once.
    button("west").click();
    EXPECT_EQ(locator().text(), "IN66WE");
    button("south").click();
    // West and then south give 46.2 S and 6.1 W, which is square IE63WT.
    EXPECT_EQ(locator().text(), "IE63WT");

    // A field without a number leaves the locator as it is.
    typeInto(latitude(), "4..2");
    leave(latitude());
    EXPECT_EQ(locator().text(), "IE63WT");
    typeInto(latitude(), "");
    leave(latitude());
    EXPECT_EQ(locator().text(), "IE63WT");
}

TEST_F(LocalPageTest, TheSixthLocatorCharacterSetsTheCoordinates) {
    open();
    button("byLocator").click();
    // Choosing by locator focuses its field with the caret at 6, the end of the six characters
    // already there.
    EXPECT_TRUE(locator().hasFocus());
    EXPECT_EQ(locator().cursorPosition(), 6);
    typeInto(locator(), "jn36b");
    // Letters are upper-cased as they are typed. With five characters the coordinates still show
    // the earlier position.
    EXPECT_EQ(locator().text(), "JN36B");
    showsPosition("46.2", false, "6.1", false);
    QTest::keyClicks(&locator(), "e");
    EXPECT_EQ(locator().text(), "JN36BE");
    // The sixth character sets the centre of JN36BE. The longitude is 9×20−180 + 3×2 + 1×(2/24) +
    // 1/24 = 6.125. The latitude is 13×10−90 + 6 + 4×(1/24) + 1/48 = 46.1875. Both show with four
    // decimals.
    showsPosition("46.1875", false, "6.1250", false);
    EXPECT_EQ(beeps, 0);

    typeInto(locator(), "GF15VA");
    // The longitude is 6×20−180 + 1×2 + 21×(2/24) + 1/24 = −56.2083. The latitude is 5×10−90 + 5 +
    // 0 + 1/48 = −34.9792. So the magnitudes show with west and south checked.
    showsPosition("34.9792", true, "56.2083", true);
    const OptionsForm form = taken();
    EXPECT_EQ(form.latitudeText, "34.9792");
    EXPECT_TRUE(form.south);
    EXPECT_EQ(form.longitudeText, "56.2083");
    EXPECT_TRUE(form.west);
}

TEST_F(LocalPageTest, WrongLocatorKeysAreRefusedWithTheBeep) {
    open();
    button("byLocator").click();
    const struct {
        const char* before;
        int caret;
        Qt::Key key;
        const char* keyText;
        const char* after;
        int beeps;
    } cases[] = {
        {"", 0, Qt::Key_S, "s", "", 1},
        {"", 0, Qt::Key_4, "4", "", 1},
        {"JN", 2, Qt::Key_B, "b", "JN", 1},
        {"JN36", 4, Qt::Key_Y, "y", "JN36", 1},
        {"JN36", 4, Qt::Key_Minus, "-", "JN36", 1},
        {"JN36", 4, Qt::Key_X, "x", "JN36X", 0},
        {"JN36BE", 6, Qt::Key_A, "a", "JN36BE", 1},
        {"JN36BE", 6, Qt::Key_Backspace, "\b", "JN36B", 0},
        {"JN36BE", 3, Qt::Key_Backspace, "\b", "JN36BE", 1},
        {"JN36BE", 5, Qt::Key_Delete, "", "JN36B", 0},
        {"JN36BE", 2, Qt::Key_Delete, "", "JN36BE", 1},
        {"JN36BE", 6, Qt::Key_Delete, "", "JN36BE", 1},
        // Moving the caret is no character.
        {"JN36BE", 6, Qt::Key_Left, "", "JN36BE", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.keyText);
        locator().setText(QString::fromLatin1(c.before));
        locator().setCursorPosition(c.caret);
        // The counter is reset per case so each expectation counts only this key's beeps.
        beeps = 0;
        // The hand-built event carries the key and its text together. sendEvent delivers it to the
        // field at once, without needing focus.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier, QString::fromLatin1(c.keyText));
        QApplication::sendEvent(&locator(), &press);
        EXPECT_EQ(locator().text(), c.after);
        EXPECT_EQ(beeps, c.beeps);
    }
}

TEST_F(LocalPageTest, CoordinateFieldsDropOtherCharactersSilently) {
    open();
    typeInto(latitude(), "4a6-.x2 5");
    // Only digits and the decimal separator are kept, so 4a6-.x2 5 gives 46.25.
    EXPECT_EQ(latitude().text(), "46.25");
    typeInto(longitude(), "123456789012");
    // Longitude takes at most nine characters and latitude eight. Further keys are dropped without
    // a beep.
    EXPECT_EQ(longitude().text(), "123456789");
    typeInto(latitude(), "123456789");
    EXPECT_EQ(latitude().text(), "12345678");
    QTest::keyClick(&latitude(), Qt::Key_Backspace);
    EXPECT_EQ(latitude().text(), "1234567");
    EXPECT_EQ(beeps, 0);
}

TEST_F(LocalPageTest, TheLocalesDecimalSeparatorIsTypedAndShown) {
    // The default locale is German only while the page is built and is restored at once. The comma
    // seen below therefore comes from what the page took at construction.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto german = std::make_unique<LocalPage>(context, nullptr);
    QLocale::setDefault(before);
    page = std::move(german);
    page->retranslate();
    open();
    EXPECT_EQ(latitude().text(), "46,2");
    typeInto(latitude(), "47.5,25");
    // The dot is not this page's separator and is dropped. taken() still gives the text with a
    // dot, 475.25.
    EXPECT_EQ(latitude().text(), "475,25");
    const OptionsForm form = taken();
    EXPECT_EQ(form.latitudeText, "475.25");
    EXPECT_EQ(form.longitudeText, "6.1");
}

TEST_F(LocalPageTest, ChoosingHowEnablesItsFields) {
    open();
    const char* coordinateControls[] = {"latitude", "longitude", "north", "south", "east", "west"};
    // Clicking byLocator twice with byCoordinates in between checks that each choice enables its
    // own fields and disables the others. It also checks that each choice moves focus into its
    // first field with the caret at the end.
    for (bool byLocator : {true, false, true}) {
        button(byLocator ? "byLocator" : "byCoordinates").click();
        for (const char* name : coordinateControls)
            EXPECT_EQ(control<QWidget>(name).isEnabled(), !byLocator) << name;
        EXPECT_EQ(locator().isEnabled(), byLocator);
        QLineEdit& focused = byLocator ? locator() : latitude();
        EXPECT_TRUE(focused.hasFocus());
        EXPECT_EQ(focused.cursorPosition(), focused.text().size());
    }
    // Closing the dialog fills the page again, by coordinates.
    page->fill();
    EXPECT_TRUE(latitude().isEnabled());
    EXPECT_FALSE(locator().isEnabled());
}

TEST_F(LocalPageTest, OwnCallsignIsTakenUpToFifteenCharacters) {
    settings.MyCall = "HB9XYZ";
    open();
    EXPECT_EQ(callsign().text(), "HB9XYZ");
    typeInto(callsign(), "DL1ABC/P/MM/1234567");
    // The typed callsign is cut to its first fifteen characters.
    EXPECT_EQ(taken().values.MyCall, "DL1ABC/P/MM/123");
    // Typed in lower case, kept as the nodes write it.
    typeInto(callsign(), "f5xyz-2");
    EXPECT_EQ(taken().values.MyCall, "F5XYZ-2");
}

TEST_F(LocalPageTest, Captions) {
    EXPECT_EQ(button("byCoordinates").text(), caption(255));
    EXPECT_EQ(button("byLocator").text(), caption(256));
    EXPECT_EQ(button("north").text(), "N");
    EXPECT_EQ(button("west").text(), "W");
}

} // namespace
