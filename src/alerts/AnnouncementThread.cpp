/*
 * Runs a worker thread that calls Poll every kPollMs until stop_ is set. Each Poll takes out one
 * alarm, builds its whole sound with Announcer and hands it to one blocking Play. options_ and
 * set_ are shared under mutex_, so each announcement works from its own snapshot of them. stop_ is
 * guarded by stopMutex_, whose condition variable lets Stop cut the 200 ms wait short. Drain and
 * TestSpelling use the same compose-then-play path on the caller's thread.
 */
#include "AnnouncementThread.h"

#include "Announcer.h"
#include "MorseKeyer.h"
#include "TextUtil.h"
#include "WordSpeller.h"

#include <chrono>

namespace veluna {

namespace {

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Raises the busy count for as long as it lives.
class BusyGuard {
public:
    // The destructor lowers the count even when Play throws, so the count cannot stay raised after
    // a failed sound.
    explicit BusyGuard(SoundFlags& flags) : flags_(flags) { ++flags_.playing; }
    ~BusyGuard() { --flags_.playing; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    SoundFlags& flags_;
};

} // namespace

AnnouncementThread::AnnouncementThread(AnnouncementQueue& queue, SoundFlags& flags, AudioOutput& output,
                                       std::filesystem::path dataFolder)
    : queue_(queue), flags_(flags), output_(output), soundsFolder_(std::move(dataFolder) / "sounds") {}

AnnouncementThread::~AnnouncementThread() {
    Stop();
}

void AnnouncementThread::ApplySettings(const TSettings& settings) {
    std::lock_guard lock(mutex_);
    options_ = SoundOptions::from(settings);
}

SoundOptions AnnouncementThread::options() const {
    std::lock_guard lock(mutex_);
    return options_;
}

void AnnouncementThread::Start() {
    if (thread_.joinable())
        return;
    {
        std::lock_guard lock(stopMutex_);
        // stop_ is cleared before the thread starts, so a restart after Stop does not exit at
        // once.
        stop_ = false;
    }
    thread_ = std::thread([this] { run(); });
}

void AnnouncementThread::Stop() {
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(stopMutex_);
        stop_ = true;
    }
    // The notify wakes the pending wait_for at once. The join still waits for the current Poll and
    // its Play to return.
    stopWake_.notify_all();
    thread_.join();
}

bool AnnouncementThread::running() const {
    return thread_.joinable();
}

void AnnouncementThread::run() {
    std::unique_lock lock(stopMutex_);
    while (!stop_) {
        // The lock is released around Poll so that Stop can set stop_ during a long announcement.
        // The predicate makes the wait return early once stop_ is set.
        lock.unlock();
        try {
            Poll();
        } catch (...) {
            // One announcement that fails (memory, the device) must not end the thread.
        }
        lock.lock();
        stopWake_.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return stop_; });
    }
}

bool AnnouncementThread::Poll() {
    // Raised before the queue is looked at, so that Drain never sees an empty queue and no announcement
    // while one has just been taken out.
    announcing_ = true;
    // Lower resets announcing_ on every way out of Poll, exceptions from announce included, so
    // Drain cannot wait for ever.
    struct Lower {
        std::atomic<bool>& flag;
        ~Lower() { flag = false; }
    } lower{announcing_};
    const auto a = queue_.dequeue();
    if (a)
        announce(*a);
    return a.has_value();
}

void AnnouncementThread::Drain(const Delay& delay) {
    // With the thread running, Drain only waits: it returns once the queue is empty and no Poll is
    // under way.
    if (running()) {
        while (queue_.count() > 0 || announcing_)
            delay ? delay(10) : sleepMs(10);
        return;
    }
    bool first = true;
    while (queue_.count() > 0) {
        if (!first)
            pause(kPollMs);
        Poll();
        first = false;
    }
}

void AnnouncementThread::announce(const TAnnouncement& a) {
    const SoundOptions o = options();
    // Checked per announcement, so an alarm taken out while the sound is off or the quiet period
    // is on is discarded, not kept back.
    if (!o.Sound || flags_.QuietActive)
        return;
    auto set = soundSet();
    // The set is loaded the first time a file mode needs it. The local shared_ptr keeps it alive
    // even if set_ is replaced or released during the announcement.
    if (o.fileMode() && !set) {
        LoadSoundSet();
        set = soundSet();
    }
    SoundComposer sound(output_.sampleRate());
    Announcer(sound, o, set.get()).Announce(a);
    play(sound.sound());
}

void AnnouncementThread::play(const PcmSound& sound) {
    if (sound.samples.empty())
        return;
    // Empty sounds, such as a grade the alarm level filters out, never raise the busy count.
    BusyGuard busy(flags_);
    output_.Play(sound);
}

void AnnouncementThread::pause(int ms) {
    SoundComposer silence(output_.sampleRate());
    silence.addSilence(ms);
    output_.Play(silence.sound());
}

void AnnouncementThread::WaitWhileSoundBusy(const Delay& delay) const {
    while (flags_.SoundBusy())
        delay ? delay(10) : sleepMs(10);
}

void AnnouncementThread::Shutdown(const Delay& delay) {
    WaitWhileSoundBusy(delay);
    Stop();
    ReleaseSoundSet();
}

void AnnouncementThread::LoadSoundSet() {
    const std::string folder = options().WavFolder;
    // Loading happens outside mutex_, so a slow read does not hold up options() or soundSet();
    // only the swap is locked.
    auto set = SoundSet::Load(soundsFolder_, folder);
    std::lock_guard lock(mutex_);
    set_ = std::move(set);
}

void AnnouncementThread::ReleaseSoundSet() {
    std::lock_guard lock(mutex_);
    set_.reset();
}

std::shared_ptr<const SoundSet> AnnouncementThread::soundSet() const {
    std::lock_guard lock(mutex_);
    return set_;
}

void AnnouncementThread::TestSpelling(const SpellingChoice& choice, const std::string& myCall) {
    const std::string call = trim(myCall);
    // When no callsign is set, a fixed text is used instead: "TEST" keyed as tones, or "123"
    // spelled from files.
    const bool noCall = call.empty() || call == "NOCALL";
    SoundComposer sound(output_.sampleRate());
    switch (choice.mode) {
    case SpellingChoice::Mode::CwTone: {
        MorseKeyer key(sound, choice.pitchHz(), choice.unitMs());
        key.keyText(noCall ? "TEST" : call);
        break;
    }
    case SpellingChoice::Mode::CwFiles:
    case SpellingChoice::Mode::Voice: {
        const bool voice = choice.mode == SpellingChoice::Mode::Voice;
        // A temporary set for the dialog's choice is loaded here; set_ stays as it is.
        const auto set = SoundSet::Load(soundsFolder_, voice ? choice.voice : "CW");
        WordSpeller(sound, set.get(), voice).spell(noCall ? "123" : call);
        break;
    }
    case SpellingChoice::Mode::None:
        break;
    }
    play(sound.sound());
}

} // namespace veluna
