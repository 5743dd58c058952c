#pragma once
// PauseGUI: the pause screen; time stands still while it is shown.
//   Activate()                 time scale 0, then the screen on
//   Deactivate(newTimeScale)   time scale 1 (whatever the argument), then the screen off
//   OnCloseButtonClick()       Deactivate
//   onHomeButtonClick()        Deactivate, then the scene is loaded again
//   OnSoundButtonClick()       flips SoundsManager::audioEnabled; not saved here (the SoundButton
//                              wired after it on the same button saves and mutes)
//   every frame while shown    soundButton shows soundEnabledImage or soundDisabledImage
//                              after SoundsManager::audioEnabled
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Sprite.h"

class Button;

class PauseGUI : public Component {
    COMPONENT(PauseGUI)
public:
    Ref<Button> soundButton;
    Ref<Sprite> soundEnabledImage;
    Ref<Sprite> soundDisabledImage;

    void Activate();
    void Deactivate(float newTimeScale);
    void OnCloseButtonClick();
    void onHomeButtonClick();
    void OnSoundButtonClick();

    void Describe(Fields& f) override;
    void Update() override;
};
