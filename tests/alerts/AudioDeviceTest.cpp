// The sound device for real: a PulseAudio server of the test's own with a null sink, whose monitor is
// recorded while the program plays into it.

#include "AnnouncementThread.h"
#include "QtAudioOutput.h"
#include "SoundComposer.h"
#include "SoundSet.h"
#include "TempDir.h"
#include "TestProcess.h"

#include <QCoreApplication>
#include <algorithm>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <thread>

using namespace veluna;
using namespace veluna::testing;

namespace {

struct Burst {
    double startMs;
    double lengthMs;
    double endMs() const { return startMs + lengthMs; }
};

double crossingFrequencyHz(const PcmSound& s, double fromMs, double toMs) {
    const auto a = static_cast<std::size_t>(fromMs * 16);
    const auto b = static_cast<std::size_t>(toMs * 16);
    int crossings = 0;
    for (std::size_t i = a + 1; i < b; ++i)
        crossings += (s.samples[i - 1] < 0) != (s.samples[i] < 0);
    return crossings / 2.0 / ((toMs - fromMs) / 1000.0);
}

// The tone's frequency as the median of 50 ms windows: a short drop-out of a loaded machine's sound server
// spoils one window, not the measurement.
double frequencyHz(const PcmSound& s, double fromMs, double toMs) {
    std::vector<double> windows;
    for (double at = fromMs; at + 50 <= toMs; at += 50)
        windows.push_back(crossingFrequencyHz(s, at, at + 50));
    if (windows.empty())
        return crossingFrequencyHz(s, fromMs, toMs);
    std::sort(windows.begin(), windows.end());
    return windows[windows.size() / 2];
}

// Where, within a burst, a tone of fromHz gives way to one of toHz: the first zero crossing after which
// five half-periods in a row are nearer toHz's.
double changeMs(const PcmSound& s, const Burst& b, double fromHz, double toHz) {
    std::vector<double> crossings;
    const auto first = static_cast<std::size_t>(b.startMs * 16);
    const auto last = static_cast<std::size_t>(b.endMs() * 16);
    for (std::size_t i = first + 1; i < last; ++i) {
        const double x = s.samples[i - 1], y = s.samples[i];
        if ((x < 0) != (y < 0))
            crossings.push_back(static_cast<double>(i - 1) + x / (x - y));
    }
    const double middle = (8000.0 / fromHz + 8000.0 / toHz) / 2; // half-periods in samples
    const bool longer = toHz < fromHz;
    for (std::size_t k = 0; k + 5 < crossings.size(); ++k) {
        bool changed = true;
        for (std::size_t j = k; j < k + 5; ++j) {
            const double half = crossings[j + 1] - crossings[j];
            changed = changed && (longer ? half > middle : half < middle);
        }
        if (changed)
            return crossings[k] / 16.0;
    }
    return b.endMs();
}

// Stretches of sound in a recording from fromMs on: samples above a tenth of full scale, with quieter
// stretches shorter than bridgeMs bridged (100 ms holds a spoken word together).
std::string describe(const std::vector<Burst>& found) {
    std::string text;
    for (const Burst& b : found)
        text += " [" + std::to_string(b.startMs) + " ms, " + std::to_string(b.lengthMs) + " ms]";
    return text.empty() ? " none" : text;
}

std::vector<Burst> bursts(const PcmSound& s, double bridgeMs = 100, double fromMs = 0) {
    std::vector<Burst> out;
    const auto bridge = static_cast<std::size_t>(bridgeMs * 16);
    auto i = static_cast<std::size_t>(fromMs * 16);
    while (i < s.samples.size()) {
        while (i < s.samples.size() && std::abs(s.samples[i]) < 3000)
            ++i;
        if (i >= s.samples.size())
            break;
        const std::size_t start = i;
        std::size_t last = i;
        for (; i < s.samples.size() && i - last < bridge; ++i)
            if (std::abs(s.samples[i]) >= 3000)
                last = i;
        out.push_back({start / 16.0, (last - start + 1) / 16.0});
    }
    return out;
}

class AudioDeviceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        pulse_ = new PulseServer(dir_->path() / "pulse");
        started_ = pulse_->start(&problem_);
        for (const auto& [name, value] : pulse_->clientEnvironment())
            setenv(name.c_str(), value.c_str(), 1);
        static int argc = 1;
        static char name[] = "alerts_audio_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete pulse_;
        delete dir_;
    }

    void SetUp() override { ASSERT_TRUE(started_) << problem_; }

    // Starts recording the null sink, 16 kHz mono, and returns once samples arrive.
    void startRecording() {
        recording_ = dir_->path() / "monitor.raw";
        recorder_ = std::make_unique<TestProcess>(
            std::vector<std::string>{"parec", "-s", pulse_->address(), "-d", "veluna_null.monitor", "--raw",
                                     "--format=s16le", "--rate=16000", "--channels=1", "--latency-msec=20"},
            pulse_->clientEnvironment(), recording_, dir_->path() / "parec.log");
        for (int i = 0; i < 500 && recorder_->running(); ++i) {
            std::error_code ec;
            if (std::filesystem::file_size(recording_, ec) > 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "parec records nothing: " << readBytes(dir_->path() / "parec.log");
    }

    PcmSound stopRecording() {
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // what is still on its way
        recorder_->stop(SIGINT);
        const std::string raw = readBytes(recording_);
        PcmSound s{16000, std::vector<std::int16_t>(raw.size() / 2)};
        std::memcpy(s.samples.data(), raw.data(), s.samples.size() * 2);
        return s;
    }

    static TempDir* dir_;
    static PulseServer* pulse_;
    static bool started_;
    static std::string problem_;
    std::filesystem::path recording_;
    std::unique_ptr<TestProcess> recorder_;
};

TempDir* AudioDeviceTest::dir_ = nullptr;
PulseServer* AudioDeviceTest::pulse_ = nullptr;
bool AudioDeviceTest::started_ = false;
std::string AudioDeviceTest::problem_;

TEST_F(AudioDeviceTest, PlaysAToneAndAWordToTheirEnd) {
    std::vector<std::string> reports;
    AnnouncementQueue queue;
    SoundFlags flags;
    QtAudioOutput output([&](const std::string& m) { reports.push_back(m); });
    AnnouncementThread thread(queue, flags, output, VELUNA_DATA);
    const auto voice = SoundSet::Load(std::filesystem::path(VELUNA_DATA) / "sounds", "ENUM");
    ASSERT_NE(voice->word("7"), nullptr);
    SoundComposer word(16000);
    word.addSound(*voice->word("7"));
    ASSERT_EQ(bursts(word.sound()).size(), 1u);
    const double wordMs = bursts(word.sound())[0].lengthMs; // as loud as the recording should find it

    startRecording();
    // A lead-in that the start of a stream may clip, then the tone that is measured.
    SoundComposer tone(output.sampleRate());
    tone.addTone(1500, 100);
    tone.addTone(1000, 600);
    output.Play(tone.sound());
    // The word through the options dialog's test, the way a recorded word is played.
    thread.TestSpelling({SpellingChoice::Mode::Voice, 0, 0, "ENUM"}, "7");
    const PcmSound heard = stopRecording();

    EXPECT_EQ(output.playedCount(), 2);
    EXPECT_TRUE(reports.empty());
    // The word may follow the tone closer than a word's own pauses: the tone ends at its first gap of 20 ms,
    // the word is what is heard after it.
    const auto tones = bursts(heard, 20);
    ASSERT_FALSE(tones.empty()) << "nothing heard";
    const Burst& toneHeard = tones[0];
    const auto words = bursts(heard, 100, toneHeard.endMs());
    ASSERT_EQ(words.size(), 1u) << "tone at" << describe({toneHeard}) << ", then sound at" << describe(words)
                                << ", the word alone " << wordMs << " ms";
    // Played one after the other: a word started before the tone's end would spoil the tone's length and
    // frequency.
    const double toneStart = changeMs(heard, toneHeard, 1500, 1000);
    EXPECT_NEAR(toneHeard.endMs() - toneStart, 600, 5);
    EXPECT_NEAR(frequencyHz(heard, toneStart + 50, toneStart + 550), 1000, 20);
    EXPECT_NEAR(words[0].lengthMs, wordMs, 15);
}

TEST_F(AudioDeviceTest, TheExitWaitsForTheAnnouncementToBeHeard) {
    AnnouncementQueue queue;
    SoundFlags flags;
    auto output = std::make_unique<QtAudioOutput>();
    AnnouncementThread thread(queue, flags, *output, VELUNA_DATA);
    TSettings settings;
    settings.AlarmLevel = 4;
    settings.InitialBeep = true;
    settings.CwSpelling = false;
    thread.ApplySettings(settings);
    startRecording();
    thread.Start();
    queue.enqueue(TAnnouncement{2, "VK9XX", "", "14", "VK9", "14025.0"});
    for (int i = 0; i < 2000 && !flags.SoundBusy(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(flags.SoundBusy());

    // Exit at once, while the sound plays, and close the device right after: nothing may be cut off.
    thread.Shutdown();
    EXPECT_FALSE(flags.SoundBusy());
    EXPECT_EQ(output->playedCount(), 1);
    output.reset();
    const PcmSound heard = stopRecording();

    // The 1200 Hz tone (the start of a stream may clip it), then the whole 900 Hz tone.
    const auto found = bursts(heard);
    ASSERT_EQ(found.size(), 1u);
    const double secondTone = changeMs(heard, found[0], 1200, 900);
    EXPECT_NEAR(secondTone - found[0].startMs, 300, 25);
    EXPECT_NEAR(found[0].endMs() - secondTone, 500, 5);
    EXPECT_NEAR(frequencyHz(heard, found[0].startMs + 20, secondTone - 20), 1200, 25);
    EXPECT_NEAR(frequencyHz(heard, secondTone + 20, found[0].endMs() - 20), 900, 20);
}

} // namespace
