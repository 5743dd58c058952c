/*
 * Each public request first writes its name into the shared record and then calls the matching Do
 * function, which a concrete SDK implements. The entry is made even when the implementation
 * ignores the request, so CallCount counts requests, not adverts shown. The AdRequest is not
 * passed on.
 */
#include "runtime/platform/AdsSdk.h"

void AdsSdk::RequestBanner(const std::string& adUnitId, AdPosition position, const AdRequest&) {
    record.Add("banner.request");
    DoRequestBanner(adUnitId, position);
}

void AdsSdk::ShowBanner() { record.Add("banner.show"); DoShowBanner(); }
void AdsSdk::HideBanner() { record.Add("banner.hide"); DoHideBanner(); }
void AdsSdk::DestroyBanner() { record.Add("banner.destroy"); DoDestroyBanner(); }

void AdsSdk::LoadInterstitial(const std::string& adUnitId, const AdRequest&) {
    record.Add("interstitial.load");
    DoLoadInterstitial(adUnitId);
}

void AdsSdk::ShowInterstitial() { record.Add("interstitial.show"); DoShowInterstitial(); }
void AdsSdk::DestroyInterstitial() { record.Add("interstitial.destroy"); DoDestroyInterstitial(); }

void AdsSdk::LoadRewardedVideo(const std::string& adUnitId, const AdRequest&) {
    record.Add("rewarded.load");
    DoLoadRewardedVideo(adUnitId);
}

void AdsSdk::ShowRewardedVideo() { record.Add("rewarded.show"); DoShowRewardedVideo(); }
