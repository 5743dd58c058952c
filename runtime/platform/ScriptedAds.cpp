/*
 * Queues named events and delivers them one at a time on a worker thread. Deliver adds an event;
 * Run removes it, has Take change the state and pick the listener under the lock, then calls the
 * listener with the lock released. Flush waits until that loop has nothing left. The Do methods
 * change flags at most, so a request or a show raises no event by itself.
 */
#include "runtime/platform/ScriptedAds.h"

#include <exception>

#include "runtime/core/Log.h"

namespace {
// Keep in step with Take: a name missing here is refused by Deliver, and one without a branch
// there reaches no listener.
const char* const kKnownEvents[] = {"loaded", "failed", "opening", "started", "rewarded",
                                    "closed", "left", "interstitial-closed"};

const char* const kNoFill = "No fill from the scripted network";
}

ScriptedAds::ScriptedAds() : worker([this] { Run(); }) {}

ScriptedAds::~ScriptedAds() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the lock so the worker cannot miss it between testing its condition and going
        // to sleep. A listener already running still finishes before join returns.
        stopping = true;
    }
    wake.notify_all();
    idle.notify_all();
    worker.join();
}

bool ScriptedAds::Deliver(const std::string& event) {
    bool known = false;
    for (const char* name : kKnownEvents) known = known || event == name;
    if (!known) return false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        queue.push_back(event);
    }
    wake.notify_one();
    return true;
}

void ScriptedAds::Flush() {
    // A listener that calls Flush would otherwise wait for its own end, as delivering stays true
    // until it returns.
    if (std::this_thread::get_id() == worker.get_id()) return;
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return stopping || (queue.empty() && !delivering); });
}

std::vector<std::string> ScriptedAds::Calls() const {
    std::vector<std::string> names;
    for (const auto& entry : record.AsJson()) names.push_back(entry.get<std::string>());
    return names;
}

void ScriptedAds::SetReward(AdReward value) {
    std::lock_guard<std::mutex> lock(mutex);
    reward = std::move(value);
}

bool ScriptedAds::IsBannerVisible() const {
    std::lock_guard<std::mutex> lock(mutex);
    return bannerExists && !bannerHidden;
}

void ScriptedAds::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        std::string event = queue.front();
        queue.pop_front();
        std::function<void()> call = Take(event);
        // Set before the lock is released: the queue may already be empty, and Flush would
        // otherwise return while the listener is still running.
        delivering = true;
        lock.unlock();
        // A throwing listener must not end the SDK thread (that would end the program).
        try {
            if (call) call();
        } catch (const std::exception& error) {
            Debug::LogError("Ads: a listener of \"" + event + "\" threw: " + error.what());
        } catch (...) {
            Debug::LogError("Ads: a listener of \"" + event + "\" threw");
        }
        lock.lock();
        delivering = false;
        // A listener may have queued more events, so Flush is woken only once those have run too.
        if (queue.empty()) idle.notify_all();
    }
}

// Returns copies, so a listener may replace the listeners while it runs.
std::function<void()> ScriptedAds::Take(const std::string& event) {
    if (event == "interstitial-closed") return interstitialClosed;
    if (event == "loaded") { rewardedLoaded = true; return rewarded.onLoaded; }
    if (event == "failed") {
        rewardedLoaded = false;
        // An empty listener must give an empty call; wrapped in the lambda it would pass the test
        // in Run and throw when called.
        if (!rewarded.onFailedToLoad) return {};
        return [fn = rewarded.onFailedToLoad] { fn(kNoFill); };
    }
    if (event == "opening") return rewarded.onOpening;
    if (event == "started") return rewarded.onStarted;
    if (event == "rewarded") {
        if (!rewarded.onRewarded) return {};
        // The reward is copied when the event is taken, not when it is queued, so SetReward still
        // affects a "rewarded" event waiting in the queue.
        return [fn = rewarded.onRewarded, granted = reward] { fn(granted); };
    }
    if (event == "closed") return rewarded.onClosed;
    if (event == "left") return rewarded.onLeftApplication;
    return {};
}

bool ScriptedAds::IsInterstitialLoaded() const {
    std::lock_guard<std::mutex> lock(mutex);
    return interstitialLoaded;
}

void ScriptedAds::SetInterstitialClosedListener(std::function<void()> onClosed) {
    std::lock_guard<std::mutex> lock(mutex);
    interstitialClosed = std::move(onClosed);
}

void ScriptedAds::SetRewardedVideoListener(RewardedVideoListener listener) {
    std::lock_guard<std::mutex> lock(mutex);
    rewarded = std::move(listener);
}

bool ScriptedAds::IsRewardedVideoLoaded() const {
    std::lock_guard<std::mutex> lock(mutex);
    return rewardedLoaded;
}

void ScriptedAds::DoRequestBanner(const std::string&, AdPosition) {
    std::lock_guard<std::mutex> lock(mutex);
    bannerExists = true;
    // Needed because DoDestroyBanner leaves this flag alone: without the reset, a banner hidden
    // and then destroyed would make the next one start hidden.
    bannerHidden = false;
}

void ScriptedAds::DoShowBanner() { std::lock_guard<std::mutex> lock(mutex); bannerHidden = false; }
void ScriptedAds::DoHideBanner() { std::lock_guard<std::mutex> lock(mutex); bannerHidden = true; }
void ScriptedAds::DoDestroyBanner() { std::lock_guard<std::mutex> lock(mutex); bannerExists = false; }

void ScriptedAds::DoLoadInterstitial(const std::string&) {
    std::lock_guard<std::mutex> lock(mutex);
    interstitialLoaded = true;
}

// Using up the advert does not report it closed; the listener hears that only when the script
// delivers "interstitial-closed".
void ScriptedAds::DoShowInterstitial() {
    std::lock_guard<std::mutex> lock(mutex);
    interstitialLoaded = false;
}

void ScriptedAds::DoDestroyInterstitial() {
    std::lock_guard<std::mutex> lock(mutex);
    interstitialLoaded = false;
}

// Loading is the script's business: a request alone changes nothing.
void ScriptedAds::DoLoadRewardedVideo(const std::string&) {}

// Readiness ends at once, while the opening, reward and closing of the video wait for the script's
// events.
void ScriptedAds::DoShowRewardedVideo() {
    std::lock_guard<std::mutex> lock(mutex);
    rewardedLoaded = false;
}
