/*
 * Polls the installed house SDK in each Update and switches the banner and the two cards to match.
 * While a video covers the screen it adds up unscaled time and reports to the SDK when the full
 * length is reached. A close click only clears the SDK's cover; the card goes at the next Update.
 */
#include "runtime/platform/HouseAdView.h"

#include <cmath>

#include "runtime/platform/HouseAds.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

REGISTER_COMPONENT(HouseAdView)

namespace {
void Show(const Ref<GameObject>& part, bool shown) {
    if (part && part->activeSelf() != shown) part->SetActive(shown);
}
}  // namespace

void HouseAdView::Describe(Fields& f) {
    f("banner", banner);
    f("interstitialCard", interstitialCard);
    f("videoCard", videoCard);
    f("countdown", countdown);
    f("progress", progress);
    f("videoSeconds", videoSeconds);
    f("countdownFormat", countdownFormat);
    f("rewardEarnedText", rewardEarnedText);
    f.Method("OnCloseClick", &HouseAdView::OnCloseClick);
}

void HouseAdView::OnCloseClick() {
    if (HouseAds* sdk = HouseAds::Installed()) sdk->CloseCover();
}

void HouseAdView::Update() {
    HouseAds* sdk = HouseAds::Installed();
    HouseAds::Cover cover = sdk ? sdk->Covering() : HouseAds::Cover::none;
    Show(banner, sdk && sdk->IsBannerShown());
    Show(interstitialCard, cover == HouseAds::Cover::interstitial);
    Show(videoCard, cover == HouseAds::Cover::rewardedVideo);
    bool video = cover == HouseAds::Cover::rewardedVideo;
    // A video that was not there in the previous Update starts from zero, so time spent on an
    // earlier one does not count.
    if (video && !videoOnScreen) watched = 0;
    videoOnScreen = video;
    if (!video) return;
    bool wasRunning = watched < videoSeconds;
    watched += Time::unscaledDeltaTime();
    // Only the frame that crosses the limit reports: with 5 seconds, a step from 4.9 to 5.1 does,
    // the one after does not.
    if (wasRunning && watched >= videoSeconds) sdk->VideoWatchedToTheEnd();
    ShowVideoProgress();
}

void HouseAdView::ShowVideoProgress() {
    float left = std::max(0.0f, videoSeconds - watched);
    if (progress) progress->fillAmount = videoSeconds > 0 ? std::min(1.0f, watched / videoSeconds) : 1.0f;
    if (!countdown) return;
    if (left <= 0) {
        countdown->text = rewardEarnedText;
        return;
    }
    std::string text = countdownFormat;
    size_t at = text.find("{s}");
    // Rounding up shows 4.2 seconds left as 5 and 0.3 as 1, so 0 is not shown while time remains.
    if (at != std::string::npos) text.replace(at, 3, std::to_string((int)std::ceil(left)));
    countdown->text = text;
}
