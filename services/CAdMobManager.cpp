#include "services/CAdMobManager.h"

#include "core/Fields.h"
#include "platform/Platform.h"

REGISTER_COMPONENT(CAdMobManager)

void CAdMobManager::Describe(Fields& f) {
    f("BannerID", BannerID);
    f("InterstitialID", InterstitialID);
    f("VedioID", VedioID);
}

void CAdMobManager::Start() {
    s_oAdMobManager = this;
    RequestBanner();
    RequestInterstitial();
    InitRewardedVideo();
}

void CAdMobManager::RequestBanner() {
    Platform::ads().RequestBanner(BannerID, AdPosition::Bottom);
    Platform::ads().HideBanner();
}

void CAdMobManager::showBanner() { Platform::ads().ShowBanner(); }
void CAdMobManager::hideBanner() { Platform::ads().HideBanner(); }

void CAdMobManager::RequestInterstitial() { Platform::ads().LoadInterstitial(InterstitialID); }
void CAdMobManager::showInterstitial() { Platform::ads().ShowInterstitial(); }

void CAdMobManager::InitRewardedVideo() {
    rewardBasedVideo = &Platform::ads();
    RequestRewardBasedVideo();
}

void CAdMobManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->LoadRewardedVideo(VedioID);
}

void CAdMobManager::ShowRewardBasedVideo() {
    if (IsRewardBasedVideoLoaded()) rewardBasedVideo->ShowRewardedVideo();
    else RequestRewardBasedVideo();
}

bool CAdMobManager::IsRewardBasedVideoLoaded() const {
    return rewardBasedVideo && rewardBasedVideo->IsRewardedVideoLoaded();
}
