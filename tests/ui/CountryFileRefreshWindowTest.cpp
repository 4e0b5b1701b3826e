#include "CountryFileRefreshCommand.h"
#include "DxccDatabase.h"
#include "FileChooser.h"
#include "LanguageText.h"
#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "RecordingNotifier.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kCty = std::filesystem::path(VELUNA_DATA) / "../tests/fixtures/callsign/cty";

// Answers the file question with the prepared file (none: cancelled) and keeps where it opened.
class CountryFileChooser : public FileChooser {
public:
    std::optional<std::filesystem::path> answer;
    std::vector<std::filesystem::path> openedIn;

    std::optional<std::filesystem::path> openFile(const QString&, const QStringList&,
                                                  const std::filesystem::path& folder) override {
        openedIn.push_back(folder);
        return answer;
    }
    std::optional<std::filesystem::path> saveFile(const QString&, const QStringList&, const QString&,
                                                  const std::filesystem::path&) override {
        ADD_FAILURE() << "no file is saved";
        return std::nullopt;
    }
};

class CountryFileRefreshCommandTest : public ::testing::Test {
protected:
    TempDir data;
    TempDir downloads;
    CountryFileChooser chooser;
    RecordingNotifier notifier;
    LanguageText texts;
    DxccDatabase dxcc;
    std::filesystem::path lastFolder = "/somewhere/before";
    std::string old;

    void SetUp() override {
        old = readBytes(kCty / "COUNTRY.DAT.expected");
        old.replace(old.find("#4O#"), 4, "#YU6#4O#");
        writeBytes(data / "COUNTRY.DAT", old);
    }
    std::optional<CountryFileUpdateResult> run() {
        return CountryFileRefreshCommand(chooser, lastFolder, notifier, texts).run(data.path(), dxcc);
    }
};

TEST_F(CountryFileRefreshCommandTest, NoFileChosenDoesNothing) {
    EXPECT_FALSE(run());
    EXPECT_EQ(chooser.openedIn, std::vector<std::filesystem::path>{"/somewhere/before"});
    EXPECT_EQ(lastFolder, "/somewhere/before");
    EXPECT_TRUE(notifier.boxes().empty());
    EXPECT_EQ(readBytes(data / "COUNTRY.DAT"), old);
}

TEST_F(CountryFileRefreshCommandTest, TheChosenFileReplacesTheTableAndItsFolderIsTheNextOne) {
    writeBytes(downloads / "cty.dat", readBytes(kCty / "cty.dat"));
    chooser.answer = downloads / "cty.dat";
    const auto result = run();
    ASSERT_TRUE(result && result->replaced) << (result ? result->error : "");
    EXPECT_EQ(readBytes(data / "COUNTRY.DAT"), readBytes(kCty / "COUNTRY.DAT.expected"));
    EXPECT_EQ(readBytes(data / "COUNTRY.BAK"), old);
    EXPECT_EQ(lastFolder, downloads.path());
    EXPECT_EQ(notifier.shown(),
              (std::vector<Box>{
                  {BoxKind::Information,
                   "COUNTRY.DAT replaced: 8 entities (before 8). The previous table is COUNTRY.BAK."}}));
}

TEST_F(CountryFileRefreshCommandTest, ACutFileChangesNothingAndSaysWhy) {
    const std::string whole = readBytes(kCty / "cty.dat");
    writeBytes(downloads / "cty.dat", whole.substr(0, whole.find("K0(4)")));
    chooser.answer = downloads / "cty.dat";
    const auto result = run();
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->replaced);
    EXPECT_EQ(readBytes(data / "COUNTRY.DAT"), old);
    EXPECT_FALSE(std::filesystem::exists(data / "COUNTRY.BAK"));
    ASSERT_EQ(notifier.shown().size(), 1u);
    EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Warning);
    EXPECT_EQ(notifier.shown()[0].text,
              "cty.dat: not a whole country file: the country file ends in the middle "
              "of K (truncated?). COUNTRY.DAT is unchanged.");
}

void whenDialogOpens(std::function<void(QFileDialog&)> answer) {
    auto tries = std::make_shared<int>(0);
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [answer, tries, poll] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer(*dialog);
            return;
        }
        if (++*tries < 500) // five seconds; then the test fails rather than hangs
            QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
}

class CountryRefreshFromMainWindowTest : public MainWindowFixture {};

TEST_F(CountryRefreshFromMainWindowTest, TheToolsEntryRefreshesTheTableFromTheChosenFile) {
    QAction* entry = window->menuAction("updateCountryFile");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    // The shipped table is in place: the small country file is refused as cut short, the table stays.
    const std::string before = readBytes(dir / "COUNTRY.DAT");
    TempDir downloads;
    writeBytes(downloads / "cty.dat", readBytes(kCty / "cty.dat"));
    whenDialogOpens([&](QFileDialog& d) {
        d.selectFile(displayPath(downloads / "cty.dat"));
        QMetaObject::invokeMethod(&d, "accept");
    });
    MessageBoxWatcher boxes;
    entry->trigger();
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].contains("it looks cut short")) << boxes.texts[0].toStdString();
    EXPECT_EQ(readBytes(dir / "COUNTRY.DAT"), before);
}

} // namespace
