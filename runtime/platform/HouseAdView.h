#pragma once
// HouseAdView: the screen of the house adverts (assets/Resources/Platform/HouseAds.json),
// drawn by the game's own UI above every other canvas. Each frame it shows
// what the house SDK has on screen:
//   banner              the strip at the bottom, while the banner is loaded and not hidden
//   interstitialCard    the full-screen card of an interstitial, with its close button
//   videoCard           the rewarded video's card: a countdown of videoSeconds (unscaled
//                       time, so a paused game does not stop it), a progress bar, a close
//                       button at every moment; at zero the reward is sent and the
//                       countdown says so
//   OnCloseClick()      the close buttons: the cover goes (the video's "closed" follows,
//                       rewarded or not)
// The texts are settings ("{s}" in countdownFormat becomes the seconds left).
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class GameObject;
class Image;
class Text;

class HouseAdView : public Component {
    COMPONENT(HouseAdView)
public:
    Ref<GameObject> banner;
    Ref<GameObject> interstitialCard;
    Ref<GameObject> videoCard;
    Ref<Text> countdown;
    Ref<Image> progress;             // a Filled image: fillAmount is the part watched
    float videoSeconds = 5;
    std::string countdownFormat = "Reward in {s} s";
    std::string rewardEarnedText = "Reward earned! Close to continue";

    void OnCloseClick();

    void Describe(Fields& f) override;
    void Update() override;

private:
    void ShowVideoProgress();
    float watched = 0;               // seconds of the video on screen so far
    bool videoOnScreen = false;
};
