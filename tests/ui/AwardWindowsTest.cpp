// The award windows as the main window opens them: each database window's Stats button shows the
// statistics of its database (the DXCC ones for the display the window shows), and its Print button prints
// that database through the shared printer.

#include "AwardWindows.h"
#include "DxccStatisticsWindow.h"
#include "DxccWindow.h"
#include "IotaStatisticsWindow.h"
#include "IotaWindow.h"
#include "MainWindowFixture.h"
#include "PagePrinter.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

using namespace veluna;
using namespace veluna::testing;

namespace {

class AwardWindowsTest : public MainWindowFixture {
protected:
    // Every print goes to a text file of the test's folder.
    QString printToTextFile(const char* name) {
        const QString file = QString::fromStdString((dir / name).string());
        window->awardWindows().printer().setPrinterChoice([file](QPrinter& p, QWidget*) {
            p.setOutputFileName(file);
            return true;
        });
        return file;
    }
    static QByteArray contents(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(AwardWindowsTest, StatsShowsTheStatisticsOfTheDisplayTheDxccWindowShows) {
    window->openDxccWindow();
    DxccWindow& dxcc = *window->dxccWindow();
    for (DxccDisplay display : {DxccDisplay::Lotw, DxccDisplay::Paper, DxccDisplay::Both}) {
        dxcc.displayChoice(display).click();
        dxcc.statisticsButton().click();
        DxccStatisticsWindow* statistics = window->awardWindows().dxccStatistics();
        ASSERT_NE(statistics, nullptr);
        EXPECT_TRUE(statistics->isVisible());
        EXPECT_EQ(statistics->display(), display);
    }
}

TEST_F(AwardWindowsTest, StatsOfTheIotaWindowShowsTheIotaStatistics) {
    window->openIotaWindow();
    window->iotaWindow()->findChild<QPushButton*>(QStringLiteral("statsButton"))->click();
    ASSERT_NE(window->awardWindows().iotaStatistics(), nullptr);
    EXPECT_TRUE(window->awardWindows().iotaStatistics()->isVisible());
}

TEST_F(AwardWindowsTest, PrintPrintsTheDatabaseOfItsWindow) {
    window->openDxccWindow();
    const QString dxccFile = printToTextFile("dxcc.txt");
    const QString before = window->dxccWindow()->statusText();
    window->dxccWindow()->printButton().click();
    EXPECT_TRUE(contents(dxccFile).contains("Monaco"));
    EXPECT_EQ(window->dxccWindow()->statusText(), before);

    window->openIotaWindow();
    const QString iotaFile = printToTextFile("iota.txt");
    window->iotaWindow()->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
    EXPECT_TRUE(contents(iotaFile).contains("Great Britain"));
    // The status line shows the key hint again, not the printing text.
    EXPECT_FALSE(
        window->iotaWindow()->statusLine().text().contains(PagePrinter::writingText(PrintedDatabase::Iota)));
}

} // namespace
