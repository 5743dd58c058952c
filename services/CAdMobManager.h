#pragma once
// CAdMobManager: the game's one link to the advertising SDK. It keeps a
// banner, an interstitial and the SDK's rewarded video ready, shows them when
// the screens ask, and turns the rewarded video's events into the board's two
// continue flags, which the board acts on in its own per-frame check.
//
// Scene start (before every other component's start: lowest execution order,
// because the game manager's start already shows the banner)
//   s_oAdMobManager set; RequestBanner(); RequestInterstitial(); InitRewardedVideo()
// Banner
//   RequestBanner()            standard size for BannerID at the bottom, loaded, hidden at once
//   showBanner() / hideBanner()
// Interstitial
//   RequestInterstitial()      a new one for InterstitialID, loaded, its closed event subscribed
//   showInterstitial()         shown as it is: no readiness test, the SDK decides
//   InterstitialHandleOnAdClosed()   the closed one is destroyed and the next one requested
//   initNormalADS()            RequestBanner() then RequestInterstitial() (the game never calls it)
// Rewarded video
//   InitRewardedVideo()        the seven handlers subscribed, then the first video requested
//   RequestRewardBasedVideo()  loads a video for VedioID
//   ShowRewardBasedVideo()     shows the loaded video, or says it is not ready and asks for one
//   IsRewardBasedVideoLoaded() what callers ask rewardBasedVideo: a video is ready
//   CreateAdRequest()          a plain request
//
// THREADS. The Handle... functions run on the SDK's own thread. They only
// write debug lines (the log is locked), raise the board's flags (through
// BoardAdFlags) and ask the SDK for the next video or interstitial (the SDK
// takes requests from any thread); the fields they read (rewardBasedVideo and
// the ids) are set on the main thread before the handlers are subscribed and
// not changed after. Everything the game does about an event happens later,
// on the main thread, in the board's per-frame check. The SDK keeps copies of
// the handlers after a scene reload has destroyed this manager, so they reach
// it through a shared link that the manager cuts on destruction, waiting for
// a handler under way to end: a late event then finds no manager and is dropped.
#include <atomic>
#include <memory>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/platform/AdsSdk.h"

class CAdMobManager : public Component {
    COMPONENT(CAdMobManager)
public:
    static constexpr int executionOrder = -100;
    static inline Ref<CAdMobManager> s_oAdMobManager;
    // This SDK has one banner and one interstitial slot; these name the SDK
    // that holds them. The interstitial is replaced from its closed event on
    // the SDK thread, hence atomic.
    static inline AdsSdk* s_oBannerView = nullptr;
    static inline std::atomic<AdsSdk*> s_oInterstitial{nullptr};
    AdsSdk* rewardBasedVideo = nullptr;   // the SDK's one rewarded video, taken at scene start

    // Settings: the ad unit identifiers.
    std::string BannerID;
    std::string InterstitialID;
    std::string VedioID;

    void RequestBanner();
    void showBanner();
    void hideBanner();

    void RequestInterstitial();
    void showInterstitial();
    void InterstitialHandleOnAdClosed();
    void initNormalADS();

    void InitRewardedVideo();
    void RequestRewardBasedVideo();
    void ShowRewardBasedVideo();
    bool IsRewardBasedVideoLoaded() const;
    static AdRequest CreateAdRequest();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const AdReward& args);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    void Describe(Fields& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    struct HandlerLink;
    std::shared_ptr<HandlerLink> link;
    // Wraps a handler so that it runs only while this manager exists.
    template <class... Args, class F> auto Linked(F handler);
};
