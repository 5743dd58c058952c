#pragma once
// HouseAds: the advertising SDK of the desktop game. No network: the adverts
// are the game's own ("house") adverts, drawn by the game in a UI template
// (HouseAdView) and loaded from nothing after a short delay.
//
// Settings (HouseAdsSettings, from the command line)
//   loadDelaySeconds   every load (banner, interstitial, rewarded video) takes this long,
//                      on the SDK thread, before it is ready
//   failLoads          every load fails instead (as with no fill): the rewarded video
//                      reports its failure message, nothing is ever ready
//   screenTemplate     the Resources template of the adverts' screen
// What the screen shows (any thread)
//   Covering()         none, an interstitial or the rewarded video covers the screen
//   IsBannerShown()    the banner is loaded and not hidden
// What the screen reports (main thread)
//   VideoWatchedToTheEnd()   the video's countdown ran out: "rewarded" is delivered
//   CloseCover()             the player closed the cover: the video's "closed" (after the
//                            reward or without it) or the interstitial's closed event
// Installed()                the installed SDK when it is this one, else null
//
// THREADS. Loads and every event run on a std::thread of this SDK, as a real
// SDK's do: a load is a job due loadDelaySeconds later; an event is a job due
// at once. State is kept under one lock; listeners run without it, so they
// may call the SDK again. Flush() waits for the jobs already due, not for
// loads still on their delay. Destroying the SDK drops what has not run.
//
// Showing follows the usual SDK rules: a show with nothing ready does nothing;
// a shown advert is used up (the next one needs a load).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/platform/AdsSdk.h"

class HouseAdScreen;

struct HouseAdsSettings {
    double loadDelaySeconds = 1.0;
    bool failLoads = false;
    std::string screenTemplate = "Platform/HouseAds";
};

class HouseAds : public AdsSdk {
public:
    enum class Cover { none, interstitial, rewardedVideo };
    static constexpr const char* kNoFill = "No fill: the house advertising network is set to fail";

    explicit HouseAds(HouseAdsSettings settings = {});
    ~HouseAds() override;
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    Cover Covering() const;
    bool IsBannerShown() const;
    void VideoWatchedToTheEnd();
    void CloseCover();
    static HouseAds* Installed();

    bool IsInterstitialLoaded() const override;
    void SetInterstitialClosedListener(std::function<void()> onClosed) override;
    void SetRewardedVideoListener(RewardedVideoListener listener) override;
    bool IsRewardedVideoLoaded() const override;
    void Flush() override;

protected:
    void DoRequestBanner(const std::string& adUnitId, AdPosition position) override;
    void DoShowBanner() override;
    void DoHideBanner() override;
    void DoDestroyBanner() override;
    void DoLoadInterstitial(const std::string& adUnitId) override;
    void DoShowInterstitial() override;
    void DoDestroyInterstitial() override;
    void DoLoadRewardedVideo(const std::string& adUnitId) override;
    void DoShowRewardedVideo() override;

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        long long order;               // jobs due together run in the order they were posted
        std::function<void()> run;     // on the SDK thread, without the lock
    };

    // Call with the lock held.
    void Post(double delaySeconds, std::function<void()> run);
    // A job that picks its listener call (and changes state) under the lock
    // and runs the call without it. Call with the lock held.
    void Notify(double delaySeconds, std::function<std::function<void()>()> take);
    void Notify(std::function<std::function<void()>()> take) { Notify(0, std::move(take)); }
    void Run();
    bool HasDueJob(Clock::time_point by) const;

    HouseAdsSettings settings;
    mutable std::mutex mutex;
    std::condition_variable wake;   // a job was posted, or the SDK is going away
    std::condition_variable idle;   // a job finished
    std::vector<Job> jobs;          // unordered; the worker takes the earliest due
    long long nextOrder = 0;
    bool running = false;           // a job is running on the SDK thread
    bool stopping = false;

    bool bannerExists = false, bannerLoaded = false, bannerHidden = false;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    bool rewardGranted = false;     // the video on screen has given its reward
    Cover cover = Cover::none;
    std::function<void()> interstitialClosed;
    RewardedVideoListener rewarded;

    std::unique_ptr<HouseAdScreen> screen;   // the main thread's side: the view and the touch gate
    std::thread worker;                      // last: starts once everything above exists
};
