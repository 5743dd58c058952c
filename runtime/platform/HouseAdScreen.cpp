#include "runtime/platform/HouseAdScreen.h"

#include "runtime/platform/HouseAdView.h"
#include "runtime/platform/HouseAds.h"
#include "runtime/platform/PlatformScreen.h"
#include "runtime/input/Input.h"

HouseAdScreen::HouseAdScreen(HouseAds& owner, std::string name) : sdk(owner), templateName(std::move(name)) {
    Engine::AddModule(this);
}

HouseAdScreen::~HouseAdScreen() { Engine::RemoveModule(this); }

void HouseAdScreen::AfterInput() {
    if (firstFrameDone) EnsureView();
    GateTouches();
    GateBackKeys();
}

// The view is made in the second frame: building it takes about half a
// millisecond the first frame need not wait for, and no advert can show
// before the SDK's thread has loaded one.
void HouseAdScreen::AfterFrame() { firstFrameDone = true; }

void HouseAdScreen::EnsureView() {
    if (view || templateMissing) return;
    view = PlatformScreen::Open<HouseAdView>(templateName, "Ads");
    templateMissing = !view;   // logged once; no advert will show
}

void HouseAdScreen::GateTouches() {
    bool covered = sdk.Covering() != HouseAds::Cover::none;
    std::vector<Touch> touches = Input::touches();
    for (const Touch& t : touches) {
        bool lifted = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (covered && t.phase == TouchPhase::Began) heldOnCover.insert(t.fingerId);
        bool held = heldOnCover.count(t.fingerId) > 0;
        if (held || (covered && !lifted)) Input::DropTouchesOf(t.fingerId);
        if (held && lifted) heldOnCover.erase(t.fingerId);
    }
}

void HouseAdScreen::GateBackKeys() {
    if (sdk.Covering() == HouseAds::Cover::none) return;
    bool back = false;
    for (const char* key : {"escape", "ac back"}) {
        back = back || Input::GetKeyDown(key);
        Input::DropKey(key);
    }
    if (back) sdk.CloseCover();
}
