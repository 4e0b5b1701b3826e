/*
 * Checks the fonts options page, which keeps a working terminal font and a working input-line font
 * apart from the settings and shows each in a sample label. Tests fill settings, build the page
 * with makePage and compare the sample fonts with mappedFont. The second argument of mappedFont
 * selects the mapping used under JPN. A font is picked through the page's QFontDialog named
 * fontPicker after its button is clicked. The picked font becomes the working font and what take()
 * writes, until beginShowing() goes back to the settings.
 */
#include "FontsPage.h"

#include "FontMapping.h"
#include "PageFixture.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QPushButton>

using namespace veluna;

namespace {

class FontsPageTest : public veluna::testing::PageFixture {
protected:
    std::unique_ptr<FontsPage> page;

    // Each call builds a new page, so it reads whatever the settings hold at that moment.
    void open() { page = makePage<FontsPage>(); }
    QLabel* sample(const char* name) { return child<QLabel>(*page, name); }
    // The operator picks font in the font picker the button opened.
    void pick(const char* buttonName, const QFont& font) {
        child<QPushButton>(*page, buttonName)->click();
        // The picker is looked up only after the click. If it is not found, ASSERT_NE returns from
        // pick() alone, not from the calling test.
        auto* picker = page->findChild<QFontDialog*>(QStringLiteral("fontPicker"));
        ASSERT_NE(picker, nullptr);
        picker->setCurrentFont(font);
        picker->accept();
    }
};

// Compares name, size, bold and italic, the four members the cases set.
bool sameFont(const TFontSetting& a, const TFontSetting& b) {
    return a.Name == b.Name && a.Size == b.Size && a.Bold == b.Bold && a.Italic == b.Italic;
}

} // namespace

TEST_F(FontsPageTest, TheSamplesShowTheWorkingFonts) {
    settings.FontRX = {"Courier New", 12, true, false};
    settings.FontTX = {"Fixedsys", 10, false, true};
    open();
    EXPECT_EQ(sample("terminalFontSample")->font(), mappedFont(settings.FontRX, false));
    EXPECT_EQ(sample("inputFontSample")->font(), mappedFont(settings.FontTX, false));
    // The terminal sample joins caption entries 14 and 15 with fixed words.
    EXPECT_EQ(sample("terminalFontSample")->text().toStdString(),
              texts[14] + " + DX + " + texts[15] + " + LoTW");
}

TEST_F(FontsPageTest, UnderJapaneseTheSamplesUseTheJapaneseFont) {
    settings.Language = "JPN";
    open();
    EXPECT_EQ(sample("terminalFontSample")->font(), mappedFont(settings.FontRX, true));
    EXPECT_EQ(sample("inputFontSample")->font(), mappedFont(settings.FontTX, true));
    // Under JPN the sample text is a fixed string rather than one built from the texts entries.
    EXPECT_EQ(sample("terminalFontSample")->text(), QStringLiteral("Terminals + DX + LoTW + Alarm"));
}

TEST_F(FontsPageTest, APickedFontBecomesTheWorkingFontUntilTheNextShowing) {
    open();
    // A family of this machine that has a bold face, as the picker lists them.
    QString family;
    // Takes the first family, in the database's order, that lists a style named Bold. The test is
    // skipped when there is none.
    for (const QString& f : QFontDatabase::families())
        if (family.isEmpty() && QFontDatabase::styles(f).contains(QStringLiteral("Bold")))
            family = f;
    if (family.isEmpty())
        GTEST_SKIP() << "no font family with a bold face on this machine";
    QFont font(family, 14);
    font.setBold(true);
    pick("changeTerminalFont", font);
    const TFontSetting& picked = page->workingTerminalFont();
    EXPECT_EQ(QString::fromStdString(picked.Name), family);
    EXPECT_EQ(picked.Size, 14);
    EXPECT_TRUE(picked.Bold);
    EXPECT_FALSE(picked.Italic);
    EXPECT_EQ(sample("terminalFontSample")->font(), mappedFont(picked, false));
    OptionsForm form = taken(*page);
    EXPECT_TRUE(sameFont(form.values.FontRX, picked));
    EXPECT_TRUE(sameFont(form.values.FontTX, settings.FontTX)) << "the input lines keep theirs";

    // beginShowing() drops the picked font, so the taken FontRX is the settings' font again.
    page->beginShowing();
    EXPECT_TRUE(sameFont(taken(*page).values.FontRX, settings.FontRX));
}

TEST_F(FontsPageTest, FillThenTakeGivesTheSettingsBack) {
    const TFontSetting cases[][2] = {
        {{"Fixedsys", 9, false, false}, {"Fixedsys", 9, false, false}},
        {{"Courier New", 12, true, true}, {"MS Sans Serif", 8, false, true}},
    };
    for (const auto& c : cases) {
        settings.FontRX = c[0];
        settings.FontTX = c[1];
        open();
        OptionsForm form;
        // Both fonts start as dummy values, so a take() that left a field alone fails the
        // comparison instead of passing on leftovers.
        form.values.FontRX = {"x", 1, true, true};
        form.values.FontTX = {"x", 1, true, true};
        page->take(form);
        EXPECT_TRUE(sameFont(form.values.FontRX, c[0])) << c[0].Name;
        EXPECT_TRUE(sameFont(form.values.FontTX, c[1])) << c[1].Name;
    }
}
