#pragma once
// TutorialGUI: the how-to-play screen, a page of pictures and short texts on
// the drag, the clear and the game over. Time stands still while it is open.
//
//   Activate()              "TUTORIALSHOWN" 1, time scale 0, the screen on
//   Deactivate()            time scale 1, the screen off
//   OnCloseButtonClick()    Deactivate
//   onHomeButtonClick()     the scene is loaded again, then Deactivate
//   OnSoundButtonClick()    the master volume between 0 and 1, the face following; the game's
//                           own sound switch ("audioEnabled") is left alone
//   every frame while open  the volume chosen here is put back after the sounds manager's
//                           Update, which sets it from "audioEnabled" every frame; once the
//                           screen closes, "audioEnabled" decides again
//   tutorialShown()         "TUTORIALSHOWN" is non-zero
//   ShowIfNeverAppeared()   Activate, the first time only
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Sprite.h"

class Button;

class TutorialGUI : public Component {
    COMPONENT(TutorialGUI)
public:
    Ref<Button> soundButton;            // setting
    Ref<Sprite> soundEnabledImage;      // setting: the face while the volume is up
    Ref<Sprite> soundDisabledImage;     // setting: the face while it is 0

    void Activate();
    void Deactivate();
    void OnCloseButtonClick();
    void onHomeButtonClick();
    void OnSoundButtonClick();
    bool tutorialShown() const;
    void ShowIfNeverAppeared();

    void Describe(Fields& f) override;
    void LateUpdate() override;

private:
    float chosenVolume = 1;   // the master volume this screen holds while open
    void ShowSoundFace(bool on);
};
