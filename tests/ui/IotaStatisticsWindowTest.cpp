/*
 * Tests the IOTA statistics window over a database loaded from raw records. The fixture marks
 * chosen references of one continent block with a status, then opens a window on the database and
 * checks the count grid, the award check boxes and the reference list behind a count. mark()
 * counts only references that are neither deleted nor unissued, so a request for three marks may
 * reach past number three. The screenshot test saves the window in a mixed state.
 */
#include "IotaStatisticsWindow.h"
#include "AwardWindowRig.h"
#include "CountListWindow.h"
#include "IotaDatabase.h"
#include "StatisticsGrid.h"
#include "WindowShot.h"
#include "awards/AwardsTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Grid column indices used by the tests; column 3 is the not-worked column, whose header is "-".
constexpr int kReferences = 0, kQso = 1, kNotWorked = 3, kConfirmed = 5;

class IotaStatisticsWindowTest : public AwardWindowRig {
protected:
    IotaDatabase database;

    void SetUp() override {
        AwardWindowRig::SetUp();
        // Each test starts from the raw records; mark() then sets statuses on them.
        database.assign(rawRecords());
    }

    // The first `count` counted references of continent k (by block) from number `from` on, given status.
    void mark(int block, int from, int count, char status) {
        const IotaBlock& b = kIotaBlockTable[static_cast<std::size_t>(block)];
        for (int number = from; count > 0 && number <= b.capacity; ++number) {
            // Number 1 of a block maps to index b.first, because the index is b.first - 1 +
            // number.
            const int index = b.first - 1 + number;
            if (database.isDeleted(index) || database.isUnissued(index))
                continue;
            database.setStatus(index, status);
            --count;
        }
        // Fails the test when the block's capacity runs out before `count` references could be
        // marked.
        ASSERT_EQ(count, 0);
    }

    std::unique_ptr<IotaStatisticsWindow> open() {
        auto window = std::make_unique<IotaStatisticsWindow>(database, settings, texts, text, printer);
        window->show();
        return window;
    }

    static QCheckBox* box(IotaStatisticsWindow& window, const QString& name) {
        for (QCheckBox* b : window.awardBoxes())
            if (b->text() == name)
                return b;
        ADD_FAILURE() << "no award box " << name.toStdString();
        return nullptr;
    }
};

TEST_F(IotaStatisticsWindowTest, TheTableOpensWithTheNotWorkedColumnSelected) {
    mark(0, 1, 3, 'C');
    auto window = open();
    StatisticsGrid& grid = window->grid();
    EXPECT_EQ(window->windowTitle(), caption(111));
    ASSERT_EQ(grid.rowCount(), kIotaStatRows);
    ASSERT_EQ(grid.columnCount(), 7);
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), kNotWorked);
    EXPECT_EQ(grid.horizontalHeaderItem(kNotWorked)->text(), "-");
    // The totals row is headed by the first and last continent.
    EXPECT_EQ(grid.verticalHeaderItem(isTotal)->text(), "EU-SA");
    // The expected reference counts come from the database and the configured last numbers, not
    // from the window.
    const IotaStatistics expected = IotaStatistics::compute(database, settings.IotaLast);
    EXPECT_EQ(grid.count(isEU, kReferences), expected.row(isEU).references);
    EXPECT_EQ(grid.count(isEU, kConfirmed), 3);
    // The three confirmed EU references also make up the totals' QSO count, so confirmed
    // references count as worked.
    EXPECT_EQ(grid.count(isTotal, kQso), 3);
    EXPECT_EQ(grid.count(isBritish, kConfirmed), 3); // the raw EU references carry the British Isles letter
}

TEST_F(IotaStatisticsWindowTest, TheAwardPanelShowsEachStateAndCannotBeChanged) {
    const struct {
        int confirmed;
        int worked;
        Qt::CheckState iota100;
        Qt::CheckState europe;
    } cases[] = {
        {99, 5, Qt::PartiallyChecked, Qt::Checked}, // 99 + 5 reaches 100 once confirmed
        {100, 0, Qt::Checked, Qt::Checked},
        {50, 10, Qt::Unchecked, Qt::Unchecked}, // EU: 60 of at least 75 needed
        {70, 10, Qt::Unchecked, Qt::PartiallyChecked},
    };
    for (const auto& c : cases) {
        // Reload the raw records so statuses from the previous case don't carry over.
        database.assign(rawRecords());
        mark(0, 1, c.confirmed, 'C');
        // The worked run starts 20 numbers past where the confirmed run would end without skips,
        // so the two runs stay apart. For 99 confirmed, the worked references start at number 120.
        mark(0, 1 + c.confirmed + 20, c.worked, 'W');
        auto window = open();
        QCheckBox* iota100 = box(*window, "IOTA 100");
        QCheckBox* europe = box(*window, "EU");
        // box() returns null after recording a failure; stop before dereferencing it.
        ASSERT_TRUE(iota100 && europe);
        EXPECT_EQ(iota100->checkState(), c.iota100) << c.confirmed << "+" << c.worked;
        EXPECT_EQ(europe->checkState(), c.europe) << c.confirmed << "+" << c.worked;
        // No case comes close to this award, so it stays unchecked throughout.
        EXPECT_EQ(box(*window, "World Diploma")->checkState(), Qt::Unchecked);
        // Neither a click nor a key changes a box, and none looks disabled.
        QTest::mouseClick(iota100, Qt::LeftButton);
        QTest::keyClick(iota100, Qt::Key_Space);
        EXPECT_EQ(iota100->checkState(), c.iota100);
        EXPECT_TRUE(iota100->isEnabled());
    }
    // The panel always shows twenty award boxes.
    EXPECT_EQ(open()->awardBoxes().size(), 20u);
}

TEST_F(IotaStatisticsWindowTest, ADoubleClickListsTheReferencesBehindACount) {
    mark(0, 1, 2, 'C');
    mark(3, 10, 1, 'C'); // AS
    auto window = open();
    StatisticsGrid& grid = window->grid();
    CountListWindow& list = window->countList();
    const auto doubleClick = [&](int row, int column) {
        // A double-click begins with a click.
        const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(isEU, kConfirmed);
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.items(), (std::vector<std::string>{"EU-001", "EU-002"}));
    // The list is titled with caption 113, followed by the row's continent and the column's status
    // letter.
    EXPECT_EQ(list.windowTitle(), caption(113) + " EU - C");
    list.close();
    // Closing the list empties both its title and its rows.
    EXPECT_EQ(list.windowTitle(), "");
    EXPECT_EQ(list.grid().rowCount(), 0);

    // Not the "#" column, not the totals row.
    doubleClick(isEU, kReferences);
    EXPECT_FALSE(list.isVisible());
    doubleClick(isTotal, kConfirmed);
    EXPECT_FALSE(list.isVisible());
    doubleClick(isAS, kQso);
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(list.items(), (std::vector<std::string>{"AS-010"}));
}

TEST_F(IotaStatisticsWindowTest, IotaStatisticsWindowShot) {
    mark(0, 1, 120, 'C');
    mark(0, 130, 30, 'W');
    mark(2, 1, 12, 'C');
    // Adds a status other than C and W, so the shot shows more than two kinds.
    mark(4, 1, 80, 'A');
    auto window = open();
    saveWindowShot(*window, "iota-statistics");
}

} // namespace
