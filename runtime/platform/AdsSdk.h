#pragma once
// AdsSdk: the advertising SDK. One banner, one interstitial and the SDK's one
// rewarded video.
//
// Banner
//   RequestBanner(adUnitId, position, request)   creates a standard-size banner and loads it (visible
//                                       unless hidden, as SDKs do)
//   ShowBanner() / HideBanner()         toggles the banner
//   DestroyBanner()                     removes it; the next RequestBanner makes a new one
// Interstitial
//   LoadInterstitial(adUnitId, request) creates an interstitial and loads it
//   IsInterstitialLoaded()              true once loaded and not yet shown
//   ShowInterstitial()                  shows it, loaded or not (the SDK decides)
//   DestroyInterstitial()               drops it
//   SetInterstitialClosedListener(fn)   fn runs when the player closes it
// Rewarded video
//   SetRewardedVideoListener(listener)  the seven events below; replaces the previous set
//   LoadRewardedVideo(adUnitId, request) asks for a video
//   IsRewardedVideoLoaded()             true once a video is ready, false again once shown
//   ShowRewardedVideo()                 plays the loaded video
// Recording and pacing
//   Flush()                             waits until the SDK thread has delivered what it has queued
//   CallsAsJson()                       the last requests above, in order ("banner.request", ...)
//   CallCount(request)                  how many times that request was made in the run
//
// THREADS. Events arrive on a thread of the SDK's own, as a real SDK delivers
// them: every listener runs off the main thread and must only do thread-safe
// work (set atomic flags, write the debug log, request the next ad). A
// listener may call this SDK again (a closed interstitial is replaced from its
// own closed event); the SDK holds no lock while a listener runs. Requests may
// come from the main thread and from listeners.
//
// Every request is recorded here, before the implementation sees it, so the
// state dump reads the same whichever SDK is installed.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/platform/CallRecord.h"

enum class AdPosition { Top, Bottom };

// What goes with a load. The game sends plain requests: no keywords, no
// targeting, no test devices; an SDK that takes such details would find them here.
struct AdRequest {};

struct AdReward {
    std::string type;   // what the ad unit grants, as set up with the ad network
    double amount = 0;
};

// Each member may be empty. All run on the SDK's thread.
struct RewardedVideoListener {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onStarted;
    std::function<void(const AdReward& reward)> onRewarded;
    std::function<void()> onClosed;
    std::function<void()> onLeftApplication;
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    void RequestBanner(const std::string& adUnitId, AdPosition position, const AdRequest& request = {});
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request = {});
    virtual bool IsInterstitialLoaded() const = 0;
    void ShowInterstitial();
    void DestroyInterstitial();
    virtual void SetInterstitialClosedListener(std::function<void()> onClosed) = 0;

    virtual void SetRewardedVideoListener(RewardedVideoListener listener) = 0;
    void LoadRewardedVideo(const std::string& adUnitId, const AdRequest& request = {});
    virtual bool IsRewardedVideoLoaded() const = 0;
    void ShowRewardedVideo();

    // An SDK that delivers nothing of its own accord returns at once. Called
    // from a listener it returns at once too, instead of waiting for itself.
    virtual void Flush() {}
    nlohmann::json CallsAsJson() const { return record.AsJson(); }
    size_t CallCount(const std::string& request) const { return record.CountOf(request); }

protected:
    virtual void DoRequestBanner(const std::string& adUnitId, AdPosition position) = 0;
    virtual void DoShowBanner() = 0;
    virtual void DoHideBanner() = 0;
    virtual void DoDestroyBanner() = 0;
    virtual void DoLoadInterstitial(const std::string& adUnitId) = 0;
    virtual void DoShowInterstitial() = 0;
    virtual void DoDestroyInterstitial() = 0;
    virtual void DoLoadRewardedVideo(const std::string& adUnitId) = 0;
    virtual void DoShowRewardedVideo() = 0;

    CallRecord record;
};
