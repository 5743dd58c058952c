/*
 * Keeps ads loaded ahead of use through the platform's single ads SDK object: the banner waits
 * hidden, and the interstitial and rewarded video are replaced after use. Start builds the shared
 * link before any request, since the SDK listeners copy it. Events return through those listeners:
 * an interstitial's close loads the next one, while a video's reward and close raise flags in
 * BoardAdFlags and ask for another video. OnDestroy cuts the link, after which late events do
 * nothing.
 */
#include "services/CAdMobManager.h"

#include "board/BoardAdFlags.h"
#include "runtime/core/Fields.h"
#include "runtime/core/Log.h"
#include "runtime/platform/Platform.h"

#include <mutex>

REGISTER_COMPONENT(CAdMobManager)

struct CAdMobManager::HandlerLink {
    // Held for the whole handler call, not just the null test, so OnDestroy cannot finish while a
    // handler is still using the manager.
    std::mutex mutex;
    CAdMobManager* manager = nullptr;
};

// Args is spelled out for a handler with a parameter, because it cannot be deduced from F; left
// out, the listener takes no arguments. The lambda copies the shared pointer, so the mutex
// outlives the manager.
template <class... Args, class F> auto CAdMobManager::Linked(F handler) {
    return [link = link, handler](Args... args) {
        std::lock_guard<std::mutex> lock(link->mutex);
        if (link->manager) (link->manager->*handler)(args...);
    };
}

void CAdMobManager::Describe(Fields& f) {
    f("BannerID", BannerID);
    f("InterstitialID", InterstitialID);
    f("VedioID", VedioID);
}

void CAdMobManager::Start() {
    s_oAdMobManager = this;
    // A new link for each Start: handlers left over from an earlier manager hold their own link
    // and cannot reach this one.
    link = std::make_shared<HandlerLink>();
    link->manager = this;
    RequestBanner();
    RequestInterstitial();
    InitRewardedVideo();
}

void CAdMobManager::OnDestroy() {
    // Without a Start there is no link to cut.
    if (!link) return;
    std::lock_guard<std::mutex> lock(link->mutex);   // a handler under way ends first
    link->manager = nullptr;
}

AdRequest CAdMobManager::CreateAdRequest() { return AdRequest{}; }

void CAdMobManager::RequestBanner() {
    AdsSdk& sdk = Platform::ads();
    sdk.RequestBanner(BannerID, AdPosition::Bottom, CreateAdRequest());
    s_oBannerView = &sdk;
    sdk.HideBanner();
}

void CAdMobManager::showBanner() {
    if (s_oBannerView) s_oBannerView->ShowBanner();
}

void CAdMobManager::hideBanner() {
    if (s_oBannerView) s_oBannerView->HideBanner();
}

void CAdMobManager::initNormalADS() {
    RequestBanner();
    RequestInterstitial();
}

// Runs on the main thread at start and on the SDK thread after each close.
void CAdMobManager::RequestInterstitial() {
    AdsSdk& sdk = Platform::ads();
    sdk.LoadInterstitial(InterstitialID, CreateAdRequest());
    s_oInterstitial = &sdk;
    sdk.SetInterstitialClosedListener(Linked(&CAdMobManager::InterstitialHandleOnAdClosed));
}

void CAdMobManager::showInterstitial() {
    // Read once into a local, because the SDK thread can set the pointer to null between the test
    // and the call.
    if (AdsSdk* interstitial = s_oInterstitial) interstitial->ShowInterstitial();
}

void CAdMobManager::InterstitialHandleOnAdClosed() {
    // The exchange takes the pointer and leaves null in one step, so showInterstitial on the main
    // thread does nothing until RequestInterstitial stores it again.
    if (AdsSdk* interstitial = s_oInterstitial.exchange(nullptr)) interstitial->DestroyInterstitial();
    RequestInterstitial();
}

void CAdMobManager::InitRewardedVideo() {
    rewardBasedVideo = &Platform::ads();
    RewardedVideoListener handlers;
    handlers.onLoaded = Linked(&CAdMobManager::HandleRewardBasedVideoLoaded);
    handlers.onFailedToLoad = Linked<const std::string&>(&CAdMobManager::HandleRewardBasedVideoFailedToLoad);
    handlers.onOpening = Linked(&CAdMobManager::HandleRewardBasedVideoOpened);
    handlers.onStarted = Linked(&CAdMobManager::HandleRewardBasedVideoStarted);
    handlers.onRewarded = Linked<const AdReward&>(&CAdMobManager::HandleRewardBasedVideoRewarded);
    handlers.onClosed = Linked(&CAdMobManager::HandleRewardBasedVideoClosed);
    handlers.onLeftApplication = Linked(&CAdMobManager::HandleRewardBasedVideoLeftApplication);
    rewardBasedVideo->SetRewardedVideoListener(std::move(handlers));
    RequestRewardBasedVideo();
}

void CAdMobManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->LoadRewardedVideo(VedioID, CreateAdRequest());
}

void CAdMobManager::ShowRewardBasedVideo() {
    // A video requested in the other branch is not shown when it arrives; the caller has to ask
    // again.
    if (IsRewardBasedVideoLoaded()) {
        rewardBasedVideo->ShowRewardedVideo();
        Debug::Log("显示：  111111111111111111111111111111111111");
    } else {
        Debug::Log("Reward based video ad is not ready yet");
        RequestRewardBasedVideo();
    }
}

bool CAdMobManager::IsRewardBasedVideoLoaded() const {
    return rewardBasedVideo && rewardBasedVideo->IsRewardedVideoLoaded();
}

void CAdMobManager::HandleRewardBasedVideoLoaded() { Debug::Log("HandleRewardBasedVideoLoaded event received"); }

// A failed load is not retried here: the next load comes with the next reason
// to ask (a show request, a reward, a close, a game over without the offer).
void CAdMobManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Debug::Log("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void CAdMobManager::HandleRewardBasedVideoOpened() { Debug::Log("HandleRewardBasedVideoOpened event received"); }
void CAdMobManager::HandleRewardBasedVideoStarted() { Debug::Log("HandleRewardBasedVideoStarted event received"); }

// The reward comes before the close of a completed view; the next video is
// asked for at once, while this one is still on screen.
void CAdMobManager::HandleRewardBasedVideoRewarded(const AdReward&) {
    Debug::Log("成功：  2222222222222222222222222222222");
    // A completed view raises this flag first and the one in HandleRewardBasedVideoClosed second;
    // a close without a reward raises only the second.
    BoardAdFlags::SetWatchAdsVideoFinish();
    RequestRewardBasedVideo();
}

void CAdMobManager::HandleRewardBasedVideoClosed() {
    Debug::Log("关闭：  33333333333333333333333333333");
    BoardAdFlags::SetTryToExecuteClearBlock();
    RequestRewardBasedVideo();
    Debug::Log("HandleRewardBasedVideoClosed event received");
}

void CAdMobManager::HandleRewardBasedVideoLeftApplication() {
    Debug::Log("HandleRewardBasedVideoLeftApplication event received");
}
