// The announcement thread's life: the exit sequence and the options dialog's test.

#include "AnnouncementThread.h"
#include "SoundAnalysis.h"
#include "TempDir.h"
#include "WavFileWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>

using namespace veluna;
using namespace veluna::testing;

namespace {

// An output whose sound lasts until the test lets it end.
class GatedOutput : public AudioOutput {
public:
    int sampleRate() const override { return 16000; }
    void Play(const PcmSound&) override {
        std::unique_lock lock(mutex_);
        started_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        log("sound ended");
    }
    bool waitUntilStarted() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return started_; });
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void log(const std::string& event) {
        std::lock_guard lock(logMutex_);
        events_.push_back(event);
    }
    std::vector<std::string> events() {
        std::lock_guard lock(logMutex_);
        return events_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool open_ = false;
    std::mutex logMutex_;
    std::vector<std::string> events_;
};

// Records, and notes whether the busy flag was up while it did.
class WatchingOutput : public AudioOutput {
public:
    WatchingOutput(AudioOutput& inner, const SoundFlags& flags) : inner_(inner), flags_(flags) {}
    int sampleRate() const override { return inner_.sampleRate(); }
    void Play(const PcmSound& sound) override {
        busyWhilePlaying = busyWhilePlaying && flags_.SoundBusy();
        inner_.Play(sound);
    }
    bool busyWhilePlaying = true;

private:
    AudioOutput& inner_;
    const SoundFlags& flags_;
};

} // namespace

TEST(AnnouncementThread, ExitWaitsUntilTheSoundHasEnded) {
    TempDir dir;
    AnnouncementQueue queue;
    SoundFlags flags;
    GatedOutput output;
    AnnouncementThread thread(queue, flags, output, dir.path());
    TSettings settings;
    thread.ApplySettings(settings);
    thread.Start();
    queue.enqueue(TAnnouncement{99, "", "", "", "", ""});
    ASSERT_TRUE(output.waitUntilStarted());
    EXPECT_TRUE(flags.SoundBusy());

    auto exit = std::async(std::launch::async, [&] {
        thread.Shutdown([&](int) {
            // The exit sequence is waiting for the sound: now let it end.
            output.log("exit waits");
            output.open();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        output.log("exit done");
    });
    exit.get();
    const auto events = output.events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "exit waits");
    EXPECT_EQ(events[events.size() - 2], "sound ended");
    EXPECT_EQ(events.back(), "exit done");
    EXPECT_FALSE(flags.SoundBusy());
    EXPECT_FALSE(thread.running());
}

class SpellingTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        FixtureSounds::write(dir.path(), "ENUF");
        ASSERT_TRUE(capture.open(nullptr));
    }
    PcmSound test(const SpellingChoice& choice, const std::string& myCall) {
        EXPECT_TRUE(capture.open(nullptr));
        thread.TestSpelling(choice, myCall);
        return readCapture(dir / "test.wav");
    }

    TempDir dir;
    AnnouncementQueue queue;
    SoundFlags flags;
    WavFileWriter capture{dir / "test.wav"};
    WatchingOutput output{capture, flags};
    AnnouncementThread thread{queue, flags, output, dir.path()};
};

TEST_F(SpellingTestTest, MorseTonesAtTheChosenSpeedAndPitch) {
    // Position 26: 150 letters per minute, 6250 / 150 = 41.7 -> 42 ms; position 25: 700 Hz.
    const SpellingChoice cw{SpellingChoice::Mode::CwTone, 26, 25, ""};
    EXPECT_EQ(cw.unitMs(), 42);
    EXPECT_EQ(cw.pitchHz(), 700);
    const PcmSound heard = test(cw, "NOCALL");
    EXPECT_EQ(toneEvents(heard),
              (std::vector<std::string>{"700/126", "-126", "700/42", "-126", "700/42", "-42", "700/42", "-42",
                                        "700/42", "-126", "700/126"}));
    // T 3u+u, E u+u, S 3 x (u+u), T 3u+u, each then 2u: 24 units.
    EXPECT_EQ(heard.samples.size(), 16u * 24 * 42);
    EXPECT_TRUE(output.busyWhilePlaying);

    // The operator's own call, when there is one.
    EXPECT_EQ(toneEvents(test(cw, "EE  ")), (std::vector<std::string>{"700/42", "-126", "700/42"}));
    // Speeds of the slider ends: 20 letters per minute is 312.5 ms, to the even 312.
    EXPECT_EQ((SpellingChoice{SpellingChoice::Mode::CwTone, 0, 0, ""}.unitMs()), 312);
    EXPECT_EQ((SpellingChoice{SpellingChoice::Mode::CwTone, 48, 100, ""}.unitMs()), 24);
    EXPECT_EQ((SpellingChoice{SpellingChoice::Mode::CwTone, 48, 100, ""}.pitchHz()), 2200);
}

TEST_F(SpellingTestTest, RecordedSpellingOfTheChosenFolder) {
    EXPECT_EQ(FixtureSounds::wordEvents(test({SpellingChoice::Mode::Voice, 0, 0, "ENUF"}, "DL1/K")),
              (std::vector<std::string>{"d", "l", "1", "stroke", "k"}));
    EXPECT_EQ(FixtureSounds::wordEvents(test({SpellingChoice::Mode::CwFiles, 0, 0, ""}, "NOCALL")),
              (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(test({SpellingChoice::Mode::None, 0, 0, ""}, "DL1ABC").samples.empty());
    // A voice folder that does not exist says nothing.
    EXPECT_TRUE(test({SpellingChoice::Mode::Voice, 0, 0, "DEUM"}, "DL1ABC").samples.empty());
    // The test leaves the announcements' sound set alone.
    EXPECT_EQ(thread.soundSet(), nullptr);
    EXPECT_TRUE(output.busyWhilePlaying);
}
