#pragma once
// HouseAdScreen: the main thread's side of the house adverts, an engine
// module at frame step 1.
//   - Opens the adverts' screen (the HouseAdView template, a PlatformScreen)
//     from the second frame on, kept across scene loads.
//   - While a full-screen advert covers the screen, keeps the touches from the
//     game: a finger that goes down on the cover is dropped until it lifts;
//     a finger already down when the cover came keeps only its release, so
//     the game sees every press it saw begin end. Escape and the back key
//     close the cover, as a phone's back button closes an advert, and do not
//     reach the game either.
// It runs after the UI's pointer events (the SDK is installed after the event
// system), so the cover's own close button still gets its click: the cover's
// backdrop is the topmost raycast target and takes every other press.
#include <set>
#include <string>

#include "runtime/core/Ref.h"
#include "runtime/engine/Engine.h"

class HouseAds;
class HouseAdView;

class HouseAdScreen final : public EngineModule {
public:
    HouseAdScreen(HouseAds& sdk, std::string templateName);
    ~HouseAdScreen() override;
    void AfterInput() override;
    void AfterFrame() override;

private:
    void EnsureView();
    void GateTouches();
    void GateBackKeys();

    HouseAds& sdk;
    std::string templateName;
    Ref<HouseAdView> view;
    bool templateMissing = false;   // logged once
    bool firstFrameDone = false;
    std::set<int> heldOnCover;      // fingers that went down on a cover
};
