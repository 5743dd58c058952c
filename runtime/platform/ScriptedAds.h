#pragma once
// ScriptedAds: the advertising SDK of headless runs and tests. Nothing is
// fetched; the script decides what the network would have answered.
//
//   Deliver(event) -> bool   queues one event for the SDK thread; false for an unknown name
//                            "loaded" "failed" "opening" "started" "rewarded" "closed" "left"
//                            (rewarded video) and "interstitial-closed"
//   Flush()                  waits until every queued event has reached its listener
//   Calls()                  the recorded requests as plain names
//   SetReward(reward)        what "rewarded" grants (default: type "reward", amount 1)
//   IsBannerVisible()        the banner exists and is not hidden
//
// Events run on a std::thread of this SDK, so listeners see the same threads
// a real SDK gives them. The headless frame loop delivers the script's events
// at frame step 1 and calls Flush() right after: every listener has then run
// before any Update, and a run stays deterministic.
//
// States follow the events, changed on the SDK thread just before the
// listener runs: "loaded" makes a rewarded video ready, "failed" makes it not
// ready, and showing a video uses it up. A rewarded video never loads unless
// the script says "loaded". An interstitial counts as loaded as soon as it is
// asked for, because no script event exists for it.
//
// Destroying the SDK drops events not yet delivered and joins its thread.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/platform/AdsSdk.h"

class ScriptedAds : public AdsSdk {
public:
    ScriptedAds();
    ~ScriptedAds() override;
    ScriptedAds(const ScriptedAds&) = delete;
    ScriptedAds& operator=(const ScriptedAds&) = delete;

    bool Deliver(const std::string& event);
    void Flush() override;
    std::vector<std::string> Calls() const;
    void SetReward(AdReward reward);
    bool IsBannerVisible() const;

    bool IsInterstitialLoaded() const override;
    void SetInterstitialClosedListener(std::function<void()> onClosed) override;
    void SetRewardedVideoListener(RewardedVideoListener listener) override;
    bool IsRewardedVideoLoaded() const override;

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
    void Run();
    // Applies the event's state change and returns the listener call to make.
    std::function<void()> Take(const std::string& event);

    mutable std::mutex mutex;
    std::condition_variable wake;   // an event was queued, or the SDK is going away
    std::condition_variable idle;   // the queue ran empty
    std::deque<std::string> queue;
    bool delivering = false;        // a listener is running on the SDK thread
    bool stopping = false;

    bool bannerExists = false;
    bool bannerHidden = false;
    bool interstitialLoaded = false;
    bool rewardedLoaded = false;
    AdReward reward{"reward", 1};
    std::function<void()> interstitialClosed;
    RewardedVideoListener rewarded;

    std::thread worker;             // last: starts once everything above exists
};
