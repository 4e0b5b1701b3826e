// Without any sound device the announcements go nowhere, quietly, and the program goes on.

#include "AnnouncementThread.h"
#include "QtAudioOutput.h"
#include "SoundComposer.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

TEST(NoSoundDevice, AnnouncementsAreDroppedAndThatIsSaidOnce) {
    TempDir dir;
    // A server address where nothing listens: no device at all.
    setenv("PULSE_SERVER", ("unix:" + (dir / "nothing-here").string()).c_str(), 1);
    setenv("PULSE_RUNTIME_PATH", dir.path().c_str(), 1);
    int argc = 1;
    char name[] = "alerts_no_device_tests";
    char* argv[] = {name, nullptr};
    // The Qt application object exists before any Qt audio object is made.
    QCoreApplication app(argc, argv);

    std::vector<std::string> reports;
    QtAudioOutput output([&](const std::string& m) { reports.push_back(m); });
    SoundComposer tone(output.sampleRate());
    tone.addTone(1000, 400);
    // This Play happens before the thread runs, and it is dropped like the announcements.
    output.Play(tone.sound());

    AnnouncementQueue queue;
    SoundFlags flags;
    AnnouncementThread thread(queue, flags, output, dir.path());
    TSettings settings;
    thread.ApplySettings(settings);
    thread.Start();
    for (int i = 0; i < 3; ++i)
        queue.enqueue(TAnnouncement{99, "", "", "", "", ""});
    thread.Drain();
    thread.Shutdown();

    EXPECT_EQ(output.playedCount(), 0);
    // At least two drops are required, not an exact count.
    EXPECT_GE(output.droppedCount(), 2);
    // However many sounds were dropped, the callback must have received exactly one report.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no sound device"), std::string::npos) << reports[0];
    // The busy flag must be clear once the thread has shut down.
    EXPECT_FALSE(flags.SoundBusy());
}
