// The announcements as heard: each test records what the announcement thread plays into a WAV file and
// reads the tones, words and pauses back from the samples.

#include "AnnouncementThread.h"
#include "SoundAnalysis.h"
#include "TempDir.h"
#include "WavFileWriter.h"

#include <gtest/gtest.h>

#include <map>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Builds a spot announcement with an empty third field, placing the reason before the prefix. The
// default call is padded with trailing blanks, as the program's calls are.
TAnnouncement spot(int grade, const std::string& prefix, const std::string& reason,
                   const std::string& freq = "14025.0", const std::string& call = "VK9XX       ") {
    return TAnnouncement{grade, call, "", reason, prefix, freq};
}

// What a recording should hold, built from the description of the sounds, not from the program's tables.
struct Expected {
    // Expected tones as "hz/ms" and the gaps between them as "-ms", in the same form that
    // toneEvents reads back from a recording.
    std::vector<std::string> events;
    // Length of the whole recording, silences included, so a trailing pause counts here even
    // though it never appears in events.
    long long totalMs = 0;
    // Silence gathered since the last tone. It is written out only when another tone follows, so
    // leading and trailing silence never become events.
    long long pendingPause = 0;

    void tone(int hz, int ms) {
        // A pause before the first tone is dropped. For example, tone(1000,100), pause(25),
        // tone(1000,100) gives "1000/100", "-25", "1000/100" and a total of 225 ms.
        if (!events.empty() && pendingPause > 0)
            events.push_back("-" + std::to_string(pendingPause));
        pendingPause = 0;
        events.push_back(std::to_string(hz) + "/" + std::to_string(ms));
        totalMs += ms;
    }
    void pause(int ms) {
        // Consecutive pauses merge into one gap. For example, the last element's pause u=60 plus a
        // character pause of 120 shows up as a single "-180" before the next tone.
        pendingPause += ms;
        totalMs += ms;
    }
    // International Morse: dots of u, dashes of 3u, each followed by u; then the pause after the character.
    void morse(const std::string& chars, int hz, int u, int after) {
        // Holds only the characters the tests key. Any other character, such as a blank or '-',
        // sends nothing.
        static const std::map<char, std::string> code = {
            {'A', ".-"},    {'B', "-..."},  {'C', "-.-."},  {'D', "-.."},   {'E', "."},
            {'I', ".."},    {'K', "-.-"},   {'L', ".-.."},  {'O', "---"},   {'S', "..."},
            {'T', "-"},     {'V', "...-"},  {'X', "-..-"},  {'0', "-----"}, {'1', ".----"},
            {'2', "..---"}, {'4', "....-"}, {'9', "----."}, {'/', "-..-."}};
        for (char c : chars) {
            if (auto it = code.find(c); it != code.end()) {
                for (char e : it->second) {
                    tone(hz, e == '-' ? 3 * u : u);
                    pause(u);
                }
            }
            // Added even for characters missing from the table, so blanks and dashes still cost
            // their pause.
            pause(after);
        }
    }
};

// Each play() builds a new thread over the fixture's shared queue and flags. Settings changed in a
// test therefore take effect on the next play().
class AnnouncementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Writes the fixture sound set into the ENUM folder under the temporary directory.
        FixtureSounds::write(dir.path(), "ENUM");
        // Level 4 lets every grade with a lowest level of 4 or less be heard, unless a test lowers
        // it.
        settings.AlarmLevel = 4;
        settings.InitialBeep = true;
        settings.CwSpelling = false;
    }

    // Spells with recorded words from the ENUM folder instead of Morse tones.
    void voiceMode() {
        settings.CwSpelling = false;
        settings.SpeechSpelling = true;
        settings.WavFolder = "ENUM";
    }

    // Spells with recorded Morse files from the CW folder.
    void cwFilesMode() {
        settings.CwSpelling = false;
        settings.CwWavSpelling = true;
        settings.WavFolder = "CW";
    }

    // Queues the announcements, lets the thread's logic play them all into a fresh recording, reads it.
    PcmSound play(const std::vector<TAnnouncement>& announcements) {
        // Every call writes to the same capture.wav path, and readCapture reads it back after the
        // drain.
        WavFileWriter capture(dir / "capture.wav");
        EXPECT_TRUE(capture.open(nullptr));
        // The thread is never started here. Drain plays everything in the queue before play()
        // reads the file.
        AnnouncementThread thread(queue, flags, capture, dir.path());
        thread.ApplySettings(settings);
        for (const auto& a : announcements)
            queue.enqueue(a);
        // Drain runs the thread's playing logic on the queued announcements.
        thread.Drain();
        EXPECT_EQ(queue.count(), 0);
        return readCapture(dir / "capture.wav");
    }

    // The recording runs at 16 samples per millisecond. For example, 800 ms is 12800 samples.
    static std::size_t samples(long long ms) { return static_cast<std::size_t>(ms * 16); }

    TempDir dir;
    TSettings settings;
    AnnouncementQueue queue;
    SoundFlags flags;
};

TEST_F(AnnouncementTest, EachGradeNeedsItsAlarmLevelAndPlaysItsBeeps) {
    const std::vector<std::string> noNeed = {"1000/400"};
    const std::vector<std::string> noQsl = {"1200/300", "900/500"};
    const std::vector<std::string> noQso = {"800/300", "1000/300", "1200/600"};
    const std::vector<std::string> fresh = {"800/300", "1000/300", "1200/300", "1000/300", "1200/600"};
    const std::vector<std::string> talk = {"1000/100", "-25", "1000/100", "-25",
                                           "1000/100", "-25", "1000/100"};
    struct Case {
        int grade;
        // Levels below this one hear nothing from this grade. Grade 7 asks for level 9, so it is
        // silent at every level, while grade 99 plays even at level 0.
        int lowestLevel; // heard from this alarm level up
        std::vector<std::string> beeps;
    };
    const std::vector<Case> cases = {{1, 4, noNeed},  {2, 3, noQsl},   {102, 3, noQsl}, {10, 3, noQsl},
                                     {3, 2, noQso},   {103, 2, noQso}, {11, 2, noQso},  {4, 1, fresh},
                                     {104, 1, fresh}, {5, 1, fresh},   {99, 0, talk},   {7, 9, {}}};
    for (const Case& c : cases) {
        for (int level = 0; level <= 4; ++level) {
            SCOPED_TRACE("grade " + std::to_string(c.grade) + ", alarm level " + std::to_string(level));
            settings.AlarmLevel = level;
            TAnnouncement a = spot(c.grade, "VK9", "14");
            // Gives the IOTA grades 10 and 11 a reference to announce.
            a.IotaRef = "OC-001";
            const PcmSound heard = play({a});
            // Below its lowest level a grade produces no tone at all.
            EXPECT_EQ(toneEvents(heard), level >= c.lowestLevel ? c.beeps : std::vector<std::string>{});
        }
    }
}

TEST_F(AnnouncementTest, AlarmLevelThreeIgnoresGradeOneAndPlaysGradeTwo) {
    settings.AlarmLevel = 3;
    // Grade 1 needs level 4, so level 3 records nothing.
    EXPECT_TRUE(play({spot(1, "VK9", "14")}).samples.empty());
    const PcmSound heard = play({spot(2, "VK9", "14")});
    EXPECT_EQ(toneEvents(heard), (std::vector<std::string>{"1200/300", "900/500"}));
    // 300 + 500 ms of tone with no trailing pause, because Morse is off.
    EXPECT_EQ(heard.samples.size(), samples(800));
}

TEST_F(AnnouncementTest, BeepsWithoutMorsePlayOnlyThePattern) {
    const PcmSound heard = play({spot(4, "VK9", "14")});
    EXPECT_EQ(toneEvents(heard),
              (std::vector<std::string>{"800/300", "1000/300", "1200/300", "1000/300", "1200/600"}));
    // The five tones total 300+300+300+300+600 = 1800 ms.
    EXPECT_EQ(heard.samples.size(), samples(1800));
    // Grade one ends in its half-second pause.
    EXPECT_EQ(play({spot(1, "VK9", "14")}).samples.size(), samples(900));
}

// With beeps off there is no 500 ms lead pause, and the Morse starts the recording.
TEST_F(AnnouncementTest, MorseWithoutBeepsKeysThePrefixAndTheBand) {
    settings.InitialBeep = false;
    settings.CwSpelling = true;
    settings.CwPitchHz = 700;
    settings.CwUnitMs = 60;
    const PcmSound heard = play({spot(3, "VK9", "14")});

    Expected e;
    // The pause after each character is 2u. Added to the element's own u, this gives 3u between
    // characters. For example, V keys 60, 60, 60 and 180 ms tones.
    e.morse("VK9", 700, 60, 120);
    e.pause(150); // 2.5 units
    e.morse("14", 700, 60, 120);
    EXPECT_EQ(toneEvents(heard), e.events);
    EXPECT_EQ(heard.samples.size(), samples(e.totalMs));
}

// Each case keys a lead word, then the call or prefix, then the band or IOTA reference, after the
// grade's beeps.
TEST_F(AnnouncementTest, MorseAfterBeepsAnnouncesItsWord) {
    settings.CwSpelling = true;
    settings.CwPitchHz = 700;
    // The word gap is 2.5 units, truncated to whole milliseconds.
    settings.CwUnitMs = 45; // word gap 112.5 -> 112
    struct Case {
        TAnnouncement a;
        std::vector<std::pair<int, int>> beeps;
        std::string lead, text, tail;
    };
    // Grade 11 carries its IOTA reference in the third field and leaves the others empty.
    TAnnouncement iota{11, "", "OC-001", "", "", ""};
    // Grade 5 carries only a call, padded with blanks.
    TAnnouncement sought{5, "K1AB   ", "", "", "", ""};
    const std::vector<Case> cases = {
        {spot(102, "VK9", "14"), {{1200, 300}, {900, 500}}, "DX", "VK9", "14"},
        {spot(104, "VK9", "14"),
         {{800, 300}, {1000, 300}, {1200, 300}, {1000, 300}, {1200, 600}},
         "DXCC",
         "VK9",
         ""},
        {iota, {{800, 300}, {1000, 300}, {1200, 600}}, "IOTA", "", "OC-001"},
        {sought, {{800, 300}, {1000, 300}, {1200, 300}, {1000, 300}, {1200, 600}}, "CALL", "K1AB   ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("grade " + std::to_string(c.a.Grade));
        Expected e;
        for (auto [hz, ms] : c.beeps)
            e.tone(hz, ms);
        // Half a second of silence separates the beeps from the Morse.
        e.pause(500);
        // Grades above 101 first key a single L, followed by 300 ms.
        if (c.a.Grade > 101) {
            e.morse("L", 700, 45, 0);
            e.pause(300);
        }
        // The lead word is DX, DXCC, IOTA or CALL, depending on the case.
        e.morse(c.lead, 700, 45, 90);
        e.pause(112);
        // Grade 11 keys no call or prefix, only the reference after the lead word.
        if (c.a.Grade == 11) {
            e.morse(c.tail, 700, 45, 90); // the "-" sends nothing but keeps its pause
        } else {
            e.morse(c.text, 700, 45, 90); // trailing blanks of the call keep their pauses too
            // Only grades 102 and 5 add a second word gap. For 5 the tail is empty, so the gap
            // only lengthens the trailing silence counted in totalMs.
            if (c.a.Grade == 102 || c.a.Grade == 5)
                e.pause(112);
            e.morse(c.tail, 700, 45, 90);
        }
        const PcmSound heard = play({c.a});
        EXPECT_EQ(toneEvents(heard), e.events);
        EXPECT_EQ(heard.samples.size(), samples(e.totalMs));
    }
}

TEST_F(AnnouncementTest, MorseOfABandGradeNeedsAReason) {
    settings.CwSpelling = true;
    // The beeps, and neither the half-second pause nor any Morse.
    EXPECT_EQ(play({spot(2, "VK9", "")}).samples.size(), samples(800));
    settings.InitialBeep = false;
    // Without beeps and without a reason, the announcement is entirely silent.
    EXPECT_TRUE(play({spot(3, "VK9", "")}).samples.empty());
}

TEST_F(AnnouncementTest, TalkPlaysFourShortBeepsWhateverTheOptions) {
    const std::vector<std::string> fourBeeps = {"1000/100", "-25", "1000/100", "-25",
                                                "1000/100", "-25", "1000/100"};
    for (bool initialBeep : {true, false}) {
        for (bool cw : {true, false}) {
            settings.InitialBeep = initialBeep;
            settings.CwSpelling = cw;
            // Level 0 still lets grade 99 through.
            settings.AlarmLevel = 0;
            const PcmSound heard = play({TAnnouncement{99, "", "", "", "", ""}});
            EXPECT_EQ(toneEvents(heard), fourBeeps);
            // Four tones of 100 ms and three gaps of 25 ms make 475 ms. The remaining 25 ms is
            // silence after the last beep.
            EXPECT_EQ(heard.samples.size(), samples(500));
        }
    }
}

TEST_F(AnnouncementTest, VoiceSpeaksTheFrequencyDigitByDigit) {
    voiceMode();
    settings.InitialBeep = false;
    settings.SpeakFrequency = true;
    struct Case {
        std::string freq;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {"7001.0", {"7", "0", "0", "1"}},
        {"7001.5", {"7", "0", "0", "1", "point", "5"}},
        {" 14025.", {"1", "4", "0", "2", "5"}},
        {"10368.10", {"1", "0", "3", "6", "8", "point", "1", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freq);
        const PcmSound heard = play({spot(3, "VK9", "40", c.freq)});
        // The prefix is spelled first, followed by 300 ms before the frequency.
        std::vector<std::string> expected = {"v", "k", "9", "-300"};
        expected.insert(expected.end(), c.said.begin(), c.said.end());
        EXPECT_EQ(FixtureSounds::wordEvents(heard), expected);
        // words of 100 ms, then 300 ms and the final 800 ms
        EXPECT_EQ(heard.samples.size(), samples(100 * static_cast<long long>(expected.size() - 1) + 1100));
    }
}

TEST_F(AnnouncementTest, VoiceAnnouncesALogbookEntity) {
    voiceMode();
    settings.InitialBeep = false;
    const PcmSound heard = play({spot(104, "VK9", "1R8")});
    // R inside a band is said as "point". An 800 ms gap separates the prefix from the band.
    EXPECT_EQ(FixtureSounds::wordEvents(heard),
              (std::vector<std::string>{"logbook", "-300", "dxcc", "-300", "v", "k", "9", "-800", "1",
                                        "point", "8"}));
    // Eight words of 100 ms, the two 300 ms gaps, the 800 ms gap, and 800 ms at the end.
    EXPECT_EQ(heard.samples.size(), samples(8 * 100 + 300 + 300 + 800 + 800));

    settings.SpeakFullCall = true;
    settings.InitialBeep = true;
    // With SpeakFullCall the whole call is spelled without its blanks, and a trailing G becomes
    // "ghz". With InitialBeep the word "new" starts the announcement, followed by 500 ms.
    EXPECT_EQ(FixtureSounds::wordEvents(play({spot(4, "VK9", "2G3", "", "VK9XX  ")})),
              (std::vector<std::string>{"new", "-500", "dxcc", "-300", "v", "k", "9", "x", "x", "-800", "2",
                                        "point", "3", "ghz"}));
}

TEST_F(AnnouncementTest, VoiceSaysTheBandOrMode) {
    voiceMode();
    settings.InitialBeep = false;
    struct Case {
        std::string reason;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {"CW", {"cw"}},
        {"SSB", {"ssb"}},
        {"RTTY", {"rtty"}},
        {"LW", {"longwave"}},
        {"SAT", {"sat"}},
        {"3R5", {"3", "point", "5"}},
        {"5G6", {"5", "point", "6", "ghz"}},
        {"10G", {"1", "0", "ghz"}},
        {"24G", {"2", "4", "ghz"}},
        {"160", {"1", "6", "0"}},
        {"6", {"6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The one-letter prefix X, followed by 300 ms, comes before the band or mode.
        std::vector<std::string> expected = {"x", "-300"};
        expected.insert(expected.end(), c.said.begin(), c.said.end());
        EXPECT_EQ(FixtureSounds::wordEvents(play({spot(2, "X", c.reason)})), expected);
    }
}

TEST_F(AnnouncementTest, RecordedMorseSpellsWhatTheVoiceSays) {
    cwFilesMode();
    settings.InitialBeep = false;
    // The CW files spell LW letter by letter instead of saying "longwave".
    EXPECT_EQ(FixtureSounds::wordEvents(play({spot(102, "VK9", "LW")})),
              (std::vector<std::string>{"l", "-300", "v", "k", "9", "-300", "l", "w"}));
    EXPECT_EQ(FixtureSounds::wordEvents(play({spot(104, "F", "10G")})),
              (std::vector<std::string>{"l", "-300", "d", "x", "c", "c", "-300", "f", "-800", "1", "0", "g",
                                        "h", "z"}));
    // Grade 10 spells IOTA, then 800 ms, then the reference. The dash in the reference is silent.
    EXPECT_EQ(FixtureSounds::wordEvents(play({TAnnouncement{10, "", "EU-005", "", "", ""}})),
              (std::vector<std::string>{"i", "o", "t", "a", "-800", "e", "u", "0", "0", "5"}));
    // The common word comes from its own folder in both file modes.
    settings.InitialBeep = true;
    EXPECT_EQ(FixtureSounds::wordEvents(play({spot(1, "F", "CW")})),
              (std::vector<std::string>{"noneed", "f", "-300", "c", "w"}));
}

TEST_F(AnnouncementTest, AStrokeInTheCallPlaysStroke) {
    voiceMode();
    // The blanks after the call are silent, and "/" plays the stroke word.
    const PcmSound heard = play({TAnnouncement{5, "VK9/DL1AB   ", "", "", "", ""}});
    EXPECT_EQ(FixtureSounds::wordEvents(heard),
              (std::vector<std::string>{"new", "-500", "seeked", "-800", "v", "k", "9", "stroke", "d", "l",
                                        "1", "a", "b"}));
    // In voice mode, grade 99 says "talk" instead of beeping.
    EXPECT_EQ(FixtureSounds::wordEvents(play({TAnnouncement{99, "", "", "", "", ""}})),
              (std::vector<std::string>{"talk"}));
}

TEST_F(AnnouncementTest, MissingOrBrokenFilesSilenceOnlyTheirWord) {
    voiceMode();
    settings.InitialBeep = false;
    settings.SpeakFrequency = true;
    const auto folder = dir / "sounds" / "ENUM";
    std::filesystem::remove(folder / "7.wav");
    std::filesystem::remove(folder / "logbook.wav");
    // A WAVE header without usable format data.
    writeBytes(folder / "0.wav", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0garbage", 27));
    // Only the first 60 bytes of a valid word file.
    writeBytes(folder / "k.wav", readBytes(folder / "v.wav").substr(0, 60)); // truncated
    const PcmSound heard = play({spot(104, "VK9", "40", "7001.0")});
    // LOGBOOK plays nothing and its pause stays; so do 7, 0 and K.
    EXPECT_EQ(FixtureSounds::wordEvents(heard),
              (std::vector<std::string>{"dxcc", "-300", "v", "9", "-800", "1"}));
    // The missing or broken words add no time: 300, then DXCC 100 + 300, V and 9 at 200, 800, then
    // 1 at 100, and the final 800.
    EXPECT_EQ(heard.samples.size(), samples(300 + 100 + 300 + 200 + 800 + 100 + 800));

    WavFileWriter unused(dir / "unused.wav");
    AnnouncementThread thread(queue, flags, unused, dir.path());
    thread.ApplySettings(settings);
    // LoadSoundSet fills the set without playing anything. The list names the broken and the
    // removed files but not logbook.wav.
    thread.LoadSoundSet();
    EXPECT_EQ(thread.soundSet()->missingFiles(),
              (std::vector<std::string>{"ENUM/0.wav", "ENUM/7.wav", "ENUM/k.wav"}));
}

TEST_F(AnnouncementTest, FolderAndFileNamesMatchWithoutCase) {
    voiceMode();
    settings.InitialBeep = false;
    std::filesystem::rename(dir / "sounds" / "ENUM", dir / "sounds" / "enum");
    std::filesystem::rename(dir / "sounds" / "enum" / "v.wav", dir / "sounds" / "enum" / "V.WAV");
    // The renamed folder and the upper-case file name are both still found.
    EXPECT_EQ(FixtureSounds::wordEvents(play({spot(3, "V", "6")})),
              (std::vector<std::string>{"v", "-300", "6"}));
}

TEST_F(AnnouncementTest, SilenceAndQuietPeriodDropTheAnnouncements) {
    settings.Sound = false;
    // Only the thread's 200 ms between the two is left.
    const PcmSound heard = play({spot(4, "VK9", "14"), spot(99, "", "")});
    EXPECT_TRUE(toneEvents(heard).empty());
    EXPECT_EQ(heard.samples.size(), samples(200));
    settings.Sound = true;
    // The quiet period drops the announcement even with sound on.
    flags.QuietActive = true;
    EXPECT_TRUE(play({spot(4, "VK9", "14")}).samples.empty());
    flags.QuietActive = false;
    // What was taken out meanwhile is lost, not played later.
    EXPECT_TRUE(play({}).samples.empty());
}

TEST_F(AnnouncementTest, TheThreadWaitsItsPollBetweenTwoAnnouncements) {
    settings.AlarmLevel = 4;
    const PcmSound heard =
        play({spot(2, "VK9", "14"), spot(1, "VK9", "14"), TAnnouncement{99, "", "", "", "", ""}});
    EXPECT_EQ(toneEvents(heard),
              (std::vector<std::string>{"1200/300", "900/500", "-200", "1000/400", "-700", "1000/100", "-25",
                                        "1000/100", "-25", "1000/100", "-25", "1000/100"}));
    EXPECT_EQ(heard.samples.size(), samples(800 + 200 + 900 + 200 + 500));
}

// Records, and when the first sound arrives, queues more alarms as the pipeline would while it plays.
class QueueingOutput : public AudioOutput {
public:
    QueueingOutput(AudioOutput& inner, std::function<void()> whilePlaying)
        : inner_(inner), whilePlaying_(std::move(whilePlaying)) {}
    int sampleRate() const override { return inner_.sampleRate(); }
    void Play(const PcmSound& sound) override {
        // std::exchange empties the callback, so it runs on the first Play only, before that sound
        // is recorded.
        if (auto f = std::exchange(whilePlaying_, nullptr))
            f();
        // Every sound, the first included, still reaches the wrapped output.
        inner_.Play(sound);
    }

private:
    AudioOutput& inner_;
    std::function<void()> whilePlaying_;
};

TEST_F(AnnouncementTest, ElevenAlarmsDuringOneLeaveOnlyTheEleventh) {
    WavFileWriter capture(dir / "capture.wav");
    ASSERT_TRUE(capture.open(nullptr));
    QueueingOutput output(capture, [this] {
        // These ten alarms and the talk announcement are queued while the grade-4 beeps play. Only
        // the talk beeps follow in the recording, 200 ms later.
        for (int i = 0; i < 10; ++i)
            queue.enqueue(spot(2, "VK9", "14"));
        queue.enqueue(TAnnouncement{99, "", "", "", "", ""});
    });
    AnnouncementThread thread(queue, flags, output, dir.path());
    thread.ApplySettings(settings);
    queue.enqueue(spot(4, "VK9", "14"));
    thread.Drain();
    EXPECT_EQ(
        toneEvents(readCapture(dir / "capture.wav")),
        (std::vector<std::string>{"800/300", "1000/300", "1200/300", "1000/300", "1200/600", "-200",
                                  "1000/100", "-25", "1000/100", "-25", "1000/100", "-25", "1000/100"}));
}

TEST_F(AnnouncementTest, TheThreadPlaysWhatIsQueued) {
    WavFileWriter capture(dir / "capture.wav");
    ASSERT_TRUE(capture.open(nullptr));
    AnnouncementThread thread(queue, flags, capture, dir.path());
    thread.ApplySettings(settings);
    // With the thread started, Drain waits for it to play the queue. The thread is still running
    // afterwards.
    thread.Start();
    queue.enqueue(spot(2, "VK9", "14"));
    thread.Drain();
    EXPECT_TRUE(thread.running());
    queue.enqueue(TAnnouncement{99, "", "", "", "", ""});
    thread.Drain();
    // Stop ends the thread, after which running() is false.
    thread.Stop();
    EXPECT_FALSE(thread.running());
    EXPECT_EQ(toneEvents(readCapture(dir / "capture.wav")),
              (std::vector<std::string>{"1200/300", "900/500", "1000/100", "-25", "1000/100", "-25",
                                        "1000/100", "-25", "1000/100"}));
}

TEST_F(AnnouncementTest, TheSoundSetIsLoadedBeforeTheFirstSpelledAnnouncement) {
    voiceMode();
    WavFileWriter capture(dir / "capture.wav");
    ASSERT_TRUE(capture.open(nullptr));
    AnnouncementThread thread(queue, flags, capture, dir.path());
    thread.ApplySettings(settings);
    // No set is loaded until an announcement needs one.
    EXPECT_EQ(thread.soundSet(), nullptr);
    queue.enqueue(TAnnouncement{99, "", "", "", "", ""});
    thread.Drain();
    // Even the talk word comes from the loaded voice set.
    ASSERT_NE(thread.soundSet(), nullptr);
    EXPECT_EQ(thread.soundSet()->wavFolder(), "ENUM");
    // A set in use survives its replacement.
    const auto old = thread.soundSet();
    settings.WavFolder = "CW";
    thread.ApplySettings(settings);
    thread.LoadSoundSet();
    EXPECT_EQ(thread.soundSet()->wavFolder(), "CW");
    ASSERT_NE(old->word("LOGBOOK"), nullptr);
    // The fixture's LOGBOOK word has 800 samples.
    EXPECT_EQ(old->word("LOGBOOK")->samples.size(), 800u);
    EXPECT_EQ(thread.soundSet()->word("LOGBOOK"), nullptr); // the Morse folder has no words
    // ReleaseSoundSet leaves the thread with no set.
    thread.ReleaseSoundSet();
    EXPECT_EQ(thread.soundSet(), nullptr);
}

TEST_F(AnnouncementTest, ReplacingTheSetWhileTheThreadPlaysFromIt) {
    voiceMode();
    settings.SpeakFullCall = true;
    WavFileWriter capture(dir / "capture.wav");
    ASSERT_TRUE(capture.open(nullptr));
    AnnouncementThread thread(queue, flags, capture, dir.path());
    thread.ApplySettings(settings);
    thread.Start();
    // Thirty rounds alternate between the two folders, loading, releasing and reloading while the
    // started thread plays the queued spots.
    for (int round = 0; round < 30; ++round) {
        queue.enqueue(spot(3, "VK9", "14", "14025.0", "VK9/DL1ABC  "));
        settings.WavFolder = round % 2 ? "ENUM" : "CW";
        thread.ApplySettings(settings);
        thread.LoadSoundSet();
        thread.ReleaseSoundSet();
        thread.LoadSoundSet();
    }
    thread.Drain();
    // After Shutdown the thread holds no sound set, and something was recorded.
    thread.Shutdown();
    EXPECT_GT(capture.samplesWritten(), 0u);
    EXPECT_EQ(thread.soundSet(), nullptr);
}

} // namespace
