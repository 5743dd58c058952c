/*
 * Stands in for an ad network with house adverts: flags under one mutex hold the state, and a
 * worker thread runs timed jobs that finish loads and call listeners. Requests change the flags on
 * the caller's thread and post jobs for what comes later. The screen reads the flags through
 * Covering and IsBannerShown, and reports back through VideoWatchedToTheEnd and CloseCover.
 */
#include "runtime/platform/HouseAds.h"

#include <algorithm>
#include <exception>

#include "runtime/platform/HouseAdScreen.h"
#include "runtime/platform/Platform.h"
#include "runtime/core/Log.h"

HouseAds::HouseAds(HouseAdsSettings s)
    : settings(std::move(s)), screen(std::make_unique<HouseAdScreen>(*this, settings.screenTemplate)),
      worker([this] { Run(); }) {}

// Jobs still queued are dropped, while one already running is finished before join returns.
// Setting stopping under the mutex keeps the worker from missing the wake between its test and its
// wait.
HouseAds::~HouseAds() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    idle.notify_all();
    worker.join();
}

HouseAds* HouseAds::Installed() { return dynamic_cast<HouseAds*>(&Platform::ads()); }

// The caller must hold the mutex, since jobs and nextOrder are changed here without locking. A
// negative delay counts as zero.
void HouseAds::Post(double delaySeconds, std::function<void()> run) {
    auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, delaySeconds)));
    jobs.push_back({Clock::now() + delay, nextOrder++, std::move(run)});
    wake.notify_one();
}

// The state change and the choice of listener happen under the lock, on the
// SDK thread when the job is due; the listener runs after, without it.
void HouseAds::Notify(double delaySeconds, std::function<std::function<void()>()> take) {
    Post(delaySeconds, [this, take = std::move(take)] {
        std::function<void()> call;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The listener is looked up only now, so one replaced while the job waited is the one
            // that gets called. The result is a copy and stays valid if a listener is replaced
            // during the call.
            call = take();
        }
        if (call) call();
    });
}

bool HouseAds::HasDueJob(Clock::time_point by) const {
    return std::any_of(jobs.begin(), jobs.end(), [by](const Job& j) { return j.due <= by; });
}

void HouseAds::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        if (jobs.empty()) {
            // A wait can also end with nothing to do, so the loop starts over and tests everything
            // again.
            wake.wait(lock);
            continue;
        }
        // The earliest due time wins, and the lower order number breaks a tie, so jobs due at the
        // same instant run in the order they were posted.
        auto next = std::min_element(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Clock::now()) {
            // A copy: while this thread waits, a new job may move the list.
            const Clock::time_point due = next->due;
            wake.wait_until(lock, due);   // woken early by a new job: look again
            continue;
        }
        // Taken out and erased before unlocking, because a job posted during the run may move the
        // list and leave next invalid.
        std::function<void()> run = std::move(next->run);
        jobs.erase(next);
        running = true;
        // Jobs lock the mutex themselves, and a std::mutex must not be locked twice by one thread.
        lock.unlock();
        // A throwing listener must not end the SDK thread (that would end the program).
        try {
            run();
        } catch (const std::exception& error) {
            Debug::LogError(std::string("Ads: a listener threw: ") + error.what());
        } catch (...) {
            Debug::LogError("Ads: a listener threw");
        }
        lock.lock();
        running = false;
        idle.notify_all();
    }
}

void HouseAds::Flush() {
    if (std::this_thread::get_id() == worker.get_id()) return;
    std::unique_lock<std::mutex> lock(mutex);
    Clock::time_point now = Clock::now();
    // Counts only jobs due when Flush began, so a load with 2 seconds still to go does not hold it
    // up. The running flag covers a job already taken off the list whose listener has not
    // returned.
    idle.wait(lock, [&] { return stopping || (!running && !HasDueJob(now)); });
}

HouseAds::Cover HouseAds::Covering() const {
    std::lock_guard<std::mutex> lock(mutex);
    return cover;
}

bool HouseAds::IsBannerShown() const {
    std::lock_guard<std::mutex> lock(mutex);
    return bannerExists && bannerLoaded && !bannerHidden;
}

void HouseAds::VideoWatchedToTheEnd() {
    std::lock_guard<std::mutex> lock(mutex);
    // One reward per showing: DoShowRewardedVideo clears rewardGranted, and a report that comes
    // after the cover has gone is ignored.
    if (cover != Cover::rewardedVideo || rewardGranted) return;
    rewardGranted = true;
    Notify([this]() -> std::function<void()> {
        if (!rewarded.onRewarded) return {};
        // Copies the listener into the returned function, because that function runs after the
        // lock is released.
        return [fn = rewarded.onRewarded] { fn(AdReward{"continue", 1}); };
    });
}

void HouseAds::CloseCover() {
    std::lock_guard<std::mutex> lock(mutex);
    Cover closing = cover;
    // The cover is cleared before the event is posted, so a second close finds none and sends no
    // second event, and a closed listener may show the next advert.
    cover = Cover::none;
    if (closing == Cover::none) return;
    bool video = closing == Cover::rewardedVideo;
    Notify([this, video] { return video ? rewarded.onClosed : interstitialClosed; });
}

bool HouseAds::IsInterstitialLoaded() const {
    std::lock_guard<std::mutex> lock(mutex);
    return interstitialLoaded;
}

void HouseAds::SetInterstitialClosedListener(std::function<void()> onClosed) {
    std::lock_guard<std::mutex> lock(mutex);
    interstitialClosed = std::move(onClosed);
}

void HouseAds::SetRewardedVideoListener(RewardedVideoListener listener) {
    std::lock_guard<std::mutex> lock(mutex);
    rewarded = std::move(listener);
}

bool HouseAds::IsRewardedVideoLoaded() const {
    std::lock_guard<std::mutex> lock(mutex);
    return rewardedLoaded;
}

void HouseAds::DoRequestBanner(const std::string&, AdPosition) {
    std::lock_guard<std::mutex> lock(mutex);
    bannerExists = true;
    bannerLoaded = false;
    bannerHidden = false;
    Post(settings.loadDelaySeconds, [this] {
        std::lock_guard<std::mutex> l(mutex);
        // bannerExists is read when the job is due, so a banner destroyed during the delay, with
        // no new request, stays unloaded.
        bannerLoaded = bannerExists && !settings.failLoads;
    });
}

void HouseAds::DoShowBanner() { std::lock_guard<std::mutex> lock(mutex); bannerHidden = false; }
void HouseAds::DoHideBanner() { std::lock_guard<std::mutex> lock(mutex); bannerHidden = true; }

void HouseAds::DoDestroyBanner() {
    std::lock_guard<std::mutex> lock(mutex);
    bannerExists = bannerLoaded = false;
}

void HouseAds::DoLoadInterstitial(const std::string&) {
    std::lock_guard<std::mutex> lock(mutex);
    interstitialLoaded = false;
    Post(settings.loadDelaySeconds, [this] {
        std::lock_guard<std::mutex> l(mutex);
        interstitialLoaded = !settings.failLoads;
    });
}

void HouseAds::DoShowInterstitial() {
    std::lock_guard<std::mutex> lock(mutex);
    // With nothing loaded or a cover already up the call does nothing, and no closed event
    // follows. Otherwise the showing uses up the loaded advert.
    if (!interstitialLoaded || cover != Cover::none) return;
    interstitialLoaded = false;
    cover = Cover::interstitial;
}

void HouseAds::DoDestroyInterstitial() {
    std::lock_guard<std::mutex> lock(mutex);
    interstitialLoaded = false;
}

void HouseAds::DoLoadRewardedVideo(const std::string&) {
    std::lock_guard<std::mutex> lock(mutex);
    // rewardedLoaded is not cleared first, unlike interstitialLoaded in its own load, so a video
    // that is ready can still be shown while the new load waits.
    Notify(settings.loadDelaySeconds, [this]() -> std::function<void()> {
        if (!settings.failLoads) {
            // Set in the same locked step that picks onLoaded, so the flag is up before the
            // listener runs.
            rewardedLoaded = true;
            return rewarded.onLoaded;
        }
        if (!rewarded.onFailedToLoad) return {};   // a failed load leaves what was ready
        return [fn = rewarded.onFailedToLoad] { fn(kNoFill); };
    });
}

void HouseAds::DoShowRewardedVideo() {
    std::lock_guard<std::mutex> lock(mutex);
    if (!rewardedLoaded || cover != Cover::none) return;
    rewardedLoaded = false;
    rewardGranted = false;
    cover = Cover::rewardedVideo;
    // Both events are posted under one lock, opening first, so a CloseCover from another thread
    // cannot post its closed event between them.
    Notify([this] { return rewarded.onOpening; });
    Notify([this] { return rewarded.onStarted; });
}
