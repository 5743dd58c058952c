#pragma once
// CAdMobManager: the game's link to the advertising SDK.
//
// NOT BUILT YET: a stand-in that forwards to the platform's advertising SDK
// (the scripted one in headless runs), so the game flow can ask for ads and a
// test can see what was asked and make a rewarded video loaded. The ads issue
// replaces it (events turned into the board's continue flags, the debug lines).
//
// Scene start (before every other component's: lower execution order)
//   s_oAdMobManager set; banner requested and hidden; interstitial requested; rewarded video requested
// Banner / interstitial
//   showBanner() / hideBanner()
//   showInterstitial()                 no readiness test
// Rewarded video
//   RequestRewardBasedVideo()          asks for a video
//   ShowRewardBasedVideo()             plays the loaded video, or asks for one
//   IsRewardBasedVideoLoaded()         a video is ready (what callers ask rewardBasedVideo)
#include <string>

#include "core/Component.h"
#include "core/Ref.h"

class AdsSdk;

class CAdMobManager : public Component {
    COMPONENT(CAdMobManager)
public:
    static constexpr int executionOrder = -100;
    static inline Ref<CAdMobManager> s_oAdMobManager;
    AdsSdk* rewardBasedVideo = nullptr;   // the SDK's one rewarded video, taken at scene start
    std::string BannerID;
    std::string InterstitialID;
    std::string VedioID;

    void RequestBanner();
    void showBanner();
    void hideBanner();
    void RequestInterstitial();
    void showInterstitial();
    void InitRewardedVideo();
    void RequestRewardBasedVideo();
    void ShowRewardBasedVideo();
    bool IsRewardBasedVideoLoaded() const;

    void Describe(Fields& f) override;
    void Start() override;
};
