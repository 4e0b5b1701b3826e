// The main window's file functions over an engine with its connections: text send with its progress
// window to a node on loopback, captures of two terminals at once, save window, clear window, and the
// messages and cancelled dialogs around them; and the file dialogs themselves.

#include "FileCommands.h"
#include "FileChooser.h"
#include "FileDialogAnswer.h"
#include "RecordingNotifier.h"
#include "SendFileProgress.h"
#include "connections/EngineRig.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// A node reduced to its socket: it keeps every byte its one client sends and sends what the test says.
class RawNode {
public:
    // Listens on loopback with port 0, so the system picks a free port that address() reads back.
    // Each accepted connection replaces socket_, and bytes are appended to received_ as each
    // readyRead arrives.
    RawNode() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            socket_ = server_.nextPendingConnection();
            QObject::connect(socket_, &QTcpSocket::readyRead,
                             [this] { received_ += socket_->readAll().toStdString(); });
        });
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(server_.serverPort()); }
    // Turns true once the server has accepted a connection; connectTerminal waits on this together
    // with the engine's connected state.
    bool hasClient() const { return socket_ != nullptr; }
    const std::string& received() const { return received_; }
    // Writes through the accepted socket, so it may only be called after hasClient() is true;
    // before that socket_ is null.
    void send(const std::string& text) { socket_->write(text.data(), static_cast<qint64>(text.size())); }

private:
    QTcpServer server_;
    QTcpSocket* socket_ = nullptr;
    std::string received_;
};

// Answers each dialog with the next prepared file; with none left, as if the operator cancelled.
class FakeChooser : public FileChooser {
public:
    // One record per dialog request. save tells saveFile from openFile, and openFile leaves suffix
    // empty.
    struct Call {
        bool save;
        QString title;
        QStringList filters;
        QString suffix;
        std::filesystem::path folder;
    };
    // Consumed front first. A nullopt entry and an empty deque both read as the operator
    // cancelling.
    std::deque<std::optional<std::filesystem::path>> answers;
    std::vector<Call> calls;

    std::optional<std::filesystem::path> openFile(const QString& title, const QStringList& filters,
                                                  const std::filesystem::path& folder) override {
        calls.push_back({false, title, filters, {}, folder});
        return next();
    }
    std::optional<std::filesystem::path> saveFile(const QString& title, const QStringList& filters,
                                                  const QString& suffix,
                                                  const std::filesystem::path& folder) override {
        calls.push_back({true, title, filters, suffix, folder});
        return next();
    }

private:
    // Pops the front answer. When tests set no answers, every dialog cancels, which
    // ACancelledDialogDoesNothing relies on for all three commands.
    std::optional<std::filesystem::path> next() {
        if (answers.empty())
            return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

// What a progress window went through: whether it was on screen, and the bar and label after each step.
struct ProgressRecord {
    // Set by the ShowWatcher when the window receives a Show event, so an empty file still counts
    // as shown even though no step ever fires.
    bool shown = false;
    // values and labels get one entry per valueChanged, in order; tests compare the whole
    // sequence.
    std::vector<int> values;
    std::vector<std::string> labels;
    // visibleWhileSending and keptPlace start true and are ANDed at each step, so a single step
    // off screen or moved leaves them false.
    bool visibleWhileSending = true;
    QPoint placedAt;
    QSize placedSize;
    bool keptPlace = true;
};

// Flags the window's first Show event. It returns false so the event still reaches the window.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(bool& shown) : shown_(shown) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            shown_ = true;
        return false;
    }

private:
    // Refers to the fixture's progress.shown. Assigning progress = {} later keeps the same member,
    // so the reference stays valid across loop iterations.
    bool& shown_;
};

// The hooks read the fixture's shown, terminal and status fields through lambdas, so a test
// changes what the commands see by setting those fields before each call.
class FileCommandsTest : public ::testing::Test {
protected:
    EngineRig rig;
    FakeChooser chooser;
    RecordingNotifier notifier;
    ByteText text;
    QWidget mainWindow;
    // Starts empty. Tests check it after each command to learn whether the command stored the
    // chosen file's folder.
    std::filesystem::path lastFolder;
    // The commands see view T2 and terminal 2 unless a test changes these.
    ViewId shown = ViewId::T2;
    int terminal = 2;
    QString status;
    ProgressRecord progress;
    std::unique_ptr<ShowWatcher> watcher;
    // Called with the progress window at each step of a send.
    std::function<void(SendFileProgress&, int)> onStep;
    std::unique_ptr<FileCommands> commands;

    // The watcher must exist before the commands are built, because the placeWindow hook installs
    // it on the progress window.
    void SetUp() override {
        // Whatever the commands ask is asked in a question box.
        notifier.answerWith = [this](BoxKind kind, const std::string&) {
            EXPECT_EQ(kind, BoxKind::Question);
            return notifier.answer;
        };
        rig.start(2);
        // The files folder is made up front so file() and the save dialogs' answers can write into
        // it.
        std::filesystem::create_directories(rig.dir / "files");
        watcher = std::make_unique<ShowWatcher>(progress.shown);
        FileCommandHooks hooks;
        hooks.shownView = [this] { return shown; };
        hooks.currentTerminal = [this] { return terminal; };
        hooks.showStatus = [this](const QString& s) { status = s; };
        // The cast assumes the widget handed to placeWindow is the send progress window.
        hooks.placeWindow = [this](QWidget& w) { watch(static_cast<SendFileProgress&>(w)); };
        commands = std::make_unique<FileCommands>(*rig.engine, text, notifier, chooser, &mainWindow,
                                                  lastFolder, std::move(hooks));
    }

    // The progress window as the main window gets it to place: it has its size, and stays where it is put.
    void watch(SendFileProgress& window) {
        // Records the size at placement and moves the window to a fixed point, so each later step
        // can check that neither changed.
        progress.placedSize = window.size();
        progress.placedAt = QPoint(40, 30);
        window.move(progress.placedAt);
        window.installEventFilter(watcher.get());
        // Each step first records the value, the label, visibility and placement, and only then
        // calls onStep. A cancel made inside onStep therefore comes after that step is logged.
        QObject::connect(&window.progressBar(), &QProgressBar::valueChanged, [this, &window](int value) {
            progress.values.push_back(value);
            progress.labels.push_back(window.percentLabel().text().toStdString());
            progress.visibleWhileSending = progress.visibleWhileSending && window.isVisible();
            progress.keptPlace = progress.keptPlace && window.pos() == progress.placedAt &&
                                 window.size() == progress.placedSize;
            if (onStep)
                onStep(window, value);
        });
    }

    // Types the escape-prefixed command with the node's address into terminal n's input. It then
    // waits until the engine reports the terminal connected and the node has a client.
    void connectTerminal(int n, RawNode& node) {
        rig.links().input().enter(n, "\x1b"
                                     "C " +
                                         node.address());
        // An ASSERT in a helper returns only from the helper; the calling test goes on with a
        // failure recorded.
        ASSERT_TRUE(waitUntil([&] { return rig.state(n).Connected && node.hasClient(); }));
    }

    // Writes the content under the rig's files folder and returns the full path for the chooser to
    // answer with.
    std::filesystem::path file(const std::string& name, const std::string& content) {
        const auto path = rig.dir / "files" / name;
        writeBytes(path, content);
        return path;
    }

    // Tests compare titles and messages with the engine's own text table entries rather than fixed
    // strings.
    const std::string& lang(int line) { return rig.engine->texts()[line]; }
};

std::string numberedLines(int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += "line " + std::to_string(i) + "\r\n";
    return s;
}

} // namespace

// Each of the three lines is 12 bytes of the 36, so whether progress counts lines or bytes the bar
// reads 33, 66 and then 100 after truncation.
TEST_F(FileCommandsTest, SendsEachLineWithCrLfWhileTheProgressWindowShowsIt) {
    RawNode node;
    connectTerminal(2, node);
    const auto path = file("three.txt", "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\n");
    chooser.answers = {path};
    QString title, fileLabel, cancel;
    // Reads the window's texts while it is still open; once sendFile returns, the window is
    // closed.
    onStep = [&](SendFileProgress& w, int) {
        title = w.windowTitle();
        fileLabel = w.fileLabel().text();
        cancel = w.cancelButton().text();
    };

    commands->sendFile();

    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_FALSE(chooser.calls[0].save);
    EXPECT_EQ(chooser.calls[0].title.toStdString(), lang(41));
    EXPECT_EQ(chooser.calls[0].filters, (QStringList{"Text files (*.txt)", "All files (*)"}));
    EXPECT_TRUE(progress.shown);
    EXPECT_TRUE(progress.visibleWhileSending);
    EXPECT_TRUE(progress.keptPlace);
    EXPECT_EQ(progress.values, (std::vector<int>{33, 66, 100}));
    EXPECT_EQ(progress.labels, (std::vector<std::string>{"33 %", "66 %", "100 %"}));
    EXPECT_EQ(title.toStdString(), lang(41));
    EXPECT_EQ(cancel.toStdString(), lang(35));
    EXPECT_EQ(fileLabel, QString::fromStdString(path.string()));
    // The modal window closed by itself, so sendFile returned without any click.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // the window closed by itself
    EXPECT_EQ(lastFolder, rig.dir / "files");
    // Waits for the full 36 bytes, then pumps further so that any extra bytes would arrive and
    // fail the exact comparison.
    ASSERT_TRUE(waitUntil([&] { return node.received().size() >= 36; }));
    pump(100);
    EXPECT_EQ(node.received(), "0123456789\r\nabcdefghij\r\nABCDEFGHIJ\r\n");
}

// Each way of cancelling gets a fresh node and connection, and disconnects at the end so the next
// way starts from a disconnected terminal.
TEST_F(FileCommandsTest, CancelAfterTheFirstLineSendsNoMore) {
    const std::pair<const char*, std::function<void(SendFileProgress&)>> ways[] = {
        {"Cancel button", [](SendFileProgress& w) { QTest::mouseClick(&w.cancelButton(), Qt::LeftButton); }},
        {"Escape", [](SendFileProgress& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"close button", [](SendFileProgress& w) { w.close(); }},
    };
    for (const auto& [name, cancel] : ways) {
        SCOPED_TRACE(name);
        RawNode node;
        connectTerminal(2, node);
        chooser.answers = {file("long.txt", numberedLines(50))};
        // Resets the record and the folder so each way's results are its own.
        progress = {};
        lastFolder.clear();
        // The first step has value 2 (one of 50 lines), so cancel fires there. The cancelled()
        // check keeps it from firing twice, and cancel is copied into the lambda.
        onStep = [&, cancel = cancel](SendFileProgress& w, int value) {
            if (value > 0 && !w.cancelled())
                cancel(w);
        };

        commands->sendFile();

        // Only the step reached before the cancel is recorded.
        EXPECT_EQ(progress.values.size(), 1u);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // A file sent only in part still updates the last folder.
        EXPECT_EQ(lastFolder, rig.dir / "files"); // the file was sent, if only in part
        ASSERT_TRUE(waitUntil([&] { return !node.received().empty(); }));
        // Pumps past the first line so any further lines would show up in received().
        pump(200);
        EXPECT_EQ(node.received(), "line 0\r\n");
        // Disconnects terminal 2 and waits for it, so the next iteration's connectTerminal sees a
        // fresh connection.
        rig.links().input().enter(2, "\x1b"
                                     "D");
        ASSERT_TRUE(waitUntil([&] { return !rig.state(2).Connected; }));
    }
}

// An empty file shows the window but produces no steps, and still counts as sent for the last
// folder.
TEST_F(FileCommandsTest, AnEmptyFileOpensAndClosesTheWindowAtOnce) {
    RawNode node;
    connectTerminal(2, node);
    chooser.answers = {file("empty.txt", "")};

    commands->sendFile();

    EXPECT_TRUE(progress.shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(lastFolder, rig.dir / "files");
    pump(200);
    EXPECT_EQ(node.received(), "");
}

TEST_F(FileCommandsTest, AFileThatCannotBeReadIsNotSentAndSaysWhy) {
    RawNode node;
    connectTerminal(2, node);
    // Both cases make a non-regular file at the same path, and each removes it afterwards so the
    // next case can create its own.
    const auto path = rig.dir / "files" / "notes.txt";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"folder", [&] { std::filesystem::create_directory(path); }, "it is a folder"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notifier.clear();
        // An ASSERT inside make returns only from the lambda.
        c.make();
        chooser.answers = {path};

        commands->sendFile();

        // The message names the file, then the full path and the reason. Nothing was sent, so the
        // last folder stays empty.
        ASSERT_EQ(notifier.shown().size(), 1u);
        EXPECT_EQ(notifier.shown()[0], (Box{BoxKind::Error, lang(323) + ": notes.txt\ncannot read " +
                                                                path.string() + ": " + c.reason}));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(lastFolder.empty());
        std::filesystem::remove(path);
    }
    // Neither case put a byte on the wire.
    pump(200);
    EXPECT_EQ(node.received(), "");
}

// The answers are used in order: the first toggle gets two.txt and the second gets three.txt.
TEST_F(FileCommandsTest, TwoCapturesRunAtOnceAndStopOneLeavesTheOther) {
    RawNode two, three;
    connectTerminal(2, two);
    connectTerminal(3, three);
    chooser.answers = {rig.dir / "files" / "two.txt", rig.dir / "files" / "three.txt"};
    CaptureFiles& captures = rig.links().captures();

    terminal = 2;
    commands->toggleCapture();
    EXPECT_TRUE(captures.active(2));
    // The status line shows the file name only, not the full path.
    EXPECT_EQ(status.toStdString(), lang(30) + " two.txt");
    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_TRUE(chooser.calls[0].save);
    EXPECT_EQ(chooser.calls[0].title.toStdString(), lang(45));
    EXPECT_EQ(chooser.calls[0].filters, QStringList{"Text files (*.txt)"});
    EXPECT_EQ(chooser.calls[0].suffix, "TXT");
    EXPECT_EQ(lastFolder, rig.dir / "files");
    terminal = 3;
    commands->toggleCapture();
    EXPECT_TRUE(captures.active(3));
    // The second dialog opens in the folder the first capture stored.
    EXPECT_EQ(chooser.calls[1].folder, rig.dir / "files"); // the dialog opens in the last folder

    two.send("from two\r\n");
    three.send("from three\r\n");
    ASSERT_TRUE(waitUntil([&] {
        return readBytes(rig.dir / "files" / "two.txt") == "from two\r\n" &&
               readBytes(rig.dir / "files" / "three.txt") == "from three\r\n";
    }));

    // Stopping terminal 2 asks no file and shows the shown view's info text again.
    rig.engine->parts().pipeline().state().connectionInfo[1] = "info of terminal 2";
    terminal = 2;
    commands->toggleCapture();
    EXPECT_FALSE(captures.active(2));
    EXPECT_TRUE(captures.active(3));
    // Still two calls, because stopping a capture opens no dialog.
    EXPECT_EQ(chooser.calls.size(), 2u);
    EXPECT_EQ(status, "info of terminal 2");

    two.send("after the stop\r\n");
    three.send("still captured\r\n");
    // Waiting for the row in T2 shows the bytes arrived before two.txt is checked as unchanged.
    ASSERT_TRUE(waitUntil([&] { return rig.hasRow(ViewId::T2, "after the stop"); }));
    ASSERT_TRUE(waitUntil(
        [&] { return readBytes(rig.dir / "files" / "three.txt") == "from three\r\nstill captured\r\n"; }));
    EXPECT_EQ(readBytes(rig.dir / "files" / "two.txt"), "from two\r\n");
    EXPECT_TRUE(notifier.shown().empty());
}

// Both commands run through the same checks. The answer lies in a folder that does not exist, so
// the file cannot be created.
TEST_F(FileCommandsTest, AFileThatCannotBeCreatedGivesTheMessage) {
    rig.view(ViewId::T2).WriteRow("a row to save");
    const std::pair<const char*, void (FileCommands::*)()> commandsThatCreate[] = {
        {"capture", &FileCommands::toggleCapture},
        {"save window", &FileCommands::saveWindow},
    };
    for (const auto& [name, command] : commandsThatCreate) {
        SCOPED_TRACE(name);
        notifier.clear();
        chooser.answers = {rig.dir / "no such folder" / "out.txt"};

        ((*commands).*command)();

        ASSERT_EQ(notifier.shown().size(), 1u);
        EXPECT_EQ(notifier.shown()[0], (Box{BoxKind::Error, lang(318)}));
        // A failed creation stores no folder and sets no status, and leaves no capture running.
        EXPECT_TRUE(lastFolder.empty());
        EXPECT_TRUE(status.isEmpty());
    }
    EXPECT_FALSE(rig.links().captures().active(2));
}

// Each of the 250 rows is expected back with CRLF, in the order written.
TEST_F(FileCommandsTest, SaveWindowWritesEveryRowInOrder) {
    shown = ViewId::T1;
    LineView& view = rig.view(ViewId::T1);
    std::string expected;
    for (int i = 0; i < 250; ++i) {
        view.WriteRow("row " + std::to_string(i));
        expected += "row " + std::to_string(i) + "\r\n";
    }
    // The dialog should open here, as checked below; after the save, the folder becomes the files
    // folder.
    lastFolder = rig.dir.path();
    chooser.answers = {rig.dir / "files" / "saved.TXT"};

    commands->saveWindow();

    ASSERT_EQ(chooser.calls.size(), 1u);
    EXPECT_TRUE(chooser.calls[0].save);
    EXPECT_EQ(chooser.calls[0].title.toStdString(), lang(46));
    EXPECT_EQ(chooser.calls[0].filters, QStringList{"Text files (*.txt)"});
    EXPECT_EQ(chooser.calls[0].suffix, "TXT");
    EXPECT_EQ(chooser.calls[0].folder, rig.dir.path());
    // The chosen name with its upper-case suffix is written as given.
    EXPECT_EQ(readBytes(rig.dir / "files" / "saved.TXT"), expected);
    EXPECT_EQ(lastFolder, rig.dir / "files");
    EXPECT_TRUE(notifier.shown().empty());
}

// DX and T3 have no rows written, so each gives the error without a dialog.
TEST_F(FileCommandsTest, SavingAnEmptyViewAsksNoFile) {
    for (ViewId view : {ViewId::DX, ViewId::T3}) {
        SCOPED_TRACE(viewName(view));
        shown = view;
        notifier.clear();
        commands->saveWindow();
        ASSERT_EQ(notifier.shown().size(), 1u);
        EXPECT_EQ(notifier.shown()[0], (Box{BoxKind::Error, lang(317)}));
    }
    // A view whose only row was written empty is empty too.
    rig.view(ViewId::T3).WriteRow("");
    notifier.clear();
    commands->saveWindow();
    EXPECT_EQ(notifier.shown().size(), 1u);
    EXPECT_TRUE(chooser.calls.empty());
}

// No answers are set, so every dialog cancels. Three calls are made and nothing else changes,
// including the preset last folder.
TEST_F(FileCommandsTest, ACancelledDialogDoesNothing) {
    rig.view(ViewId::T2).WriteRow("a row to save");
    lastFolder = rig.dir.path();
    for (void (FileCommands::*command)() :
         {&FileCommands::sendFile, &FileCommands::toggleCapture, &FileCommands::saveWindow})
        ((*commands).*command)();
    EXPECT_EQ(chooser.calls.size(), 3u);
    EXPECT_FALSE(progress.shown);
    EXPECT_FALSE(rig.links().captures().active(2));
    EXPECT_TRUE(notifier.shown().empty());
    EXPECT_TRUE(status.isEmpty());
    EXPECT_EQ(lastFolder, rig.dir.path());
}

TEST_F(FileCommandsTest, ClearWindowAsksFirstAndEmptiesTheShownView) {
    // Each view has its own question; the LOTW one is a plain string.
    const std::pair<ViewId, std::string> cases[] = {
        {ViewId::T3, lang(47)},
        {ViewId::DX, lang(48)},
        {ViewId::Alarm, lang(49)},
        {ViewId::LOTW, "Clear the LOTW window?"},
    };
    PipelineState& pipeline = rig.engine->parts().pipeline().state();
    for (const auto& [view, question] : cases) {
        SCOPED_TRACE(viewName(view));
        shown = view;
        LineView& v = rig.view(view);
        for (int i = 0; i < 30; ++i)
            v.WriteRow("row " + std::to_string(i));
        // The freeze flags are set again on each pass because clearing one view resets only that
        // view's flag.
        rig.engine->parts().receiveState().connection(3).ScrollFrozen = true;
        pipeline.dxFrozen = pipeline.alarmFrozen = pipeline.lotwFrozen = true;

        notifier.clear();
        // Answering no leaves all 30 rows in place.
        notifier.answer = false;
        commands->clearWindow();
        ASSERT_EQ(notifier.askedTexts(), std::vector<std::string>{question});
        EXPECT_EQ(v.rowCount(), 30u);

        notifier.answer = true;
        commands->clearWindow();
        // Answering yes leaves one empty row, not marked written, scrolled to the top.
        EXPECT_EQ(v.rowCount(), 1u);
        EXPECT_EQ(v.text(0), "");
        EXPECT_FALSE(v.firstRowWritten());
        EXPECT_EQ(v.topRow(), 0u);
        // Picks the freeze flag that belongs to the view being cleared.
        const bool held = view == ViewId::T3   ? rig.engine->parts().receiveState().connection(3).ScrollFrozen
                          : view == ViewId::DX ? pipeline.dxFrozen
                          : view == ViewId::Alarm ? pipeline.alarmFrozen
                                                  : pipeline.lotwFrozen;
        EXPECT_FALSE(held);
        // After a clear, the first write fills the empty row instead of adding one.
        v.WriteRow("first again"); // fills the one empty row
        EXPECT_EQ(v.rowCount(), 1u);
        EXPECT_EQ(v.text(0), "first again");
    }
    // T1 still has only its one row; the other views are left alone.
    EXPECT_EQ(rig.view(ViewId::T1).rowCount(), 1u); // the other views are left alone
}

// The dialogs on screen: the first modal window that appears gets answered by the test.
class FileDialogTest : public ::testing::Test {
protected:
    TempDir dir;
    QWidget parent;
};

TEST_F(FileDialogTest, TheChooserOpensInTheFolderWithTheFiltersAndAddsTheSuffix) {
    writeBytes(dir / "notes.txt", "x\r\n");
    QtFileChooser chooser(&parent);

    QString title;
    QStringList filters;
    QString folder;
    // whenDialogOpens must run before the blocking chooser call. Its poll fires from the dialog's
    // own event loop, reads the dialog's settings, selects the file and accepts it.
    whenDialogOpens([&](QFileDialog& d) {
        title = d.windowTitle();
        filters = d.nameFilters();
        folder = d.directory().absolutePath();
        d.selectFile(displayPath(dir / "notes.txt"));
        QMetaObject::invokeMethod(&d, "accept");
    });
    const auto opened = chooser.openFile("Send", {"Text files (*.txt)", "All files (*)"}, dir.path());
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, dir / "notes.txt");
    EXPECT_EQ(title, "Send");
    EXPECT_EQ(filters, (QStringList{"Text files (*.txt)", "All files (*)"}));
    EXPECT_EQ(folder, displayPath(dir.path()));

    // Selecting a bare name in the save dialog comes back as capture.TXT, with the given suffix
    // added.
    whenDialogOpens([&](QFileDialog& d) {
        d.selectFile(QStringLiteral("capture"));
        QMetaObject::invokeMethod(&d, "accept");
    });
    const auto saved = chooser.saveFile("Capture", {"Text files (*.txt)"}, "TXT", dir.path());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, dir / "capture.TXT");

    // A rejected dialog returns nullopt, the same as a cancel.
    whenDialogOpens([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(chooser.saveFile("Capture", {"Text files (*.txt)"}, "TXT", dir.path()).has_value());
}
