#pragma once
// SoundButton: the button that shows and flips the sound switch.
//   Start     a missing "audioEnabled" becomes "1"; anything but "1" shows off and becomes "0"
//   OnClick() "1" becomes "0" (off), anything else "1" (on); the button shows the new state
// The muting itself follows in the next frame (SoundsManager reads the preference).
#include <functional>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/render/Sprite.h"

class Button;

class SoundButton : public Component {
    COMPONENT(SoundButton)
public:
    Ref<Sprite> musicON;    // shown while sound is on
    Ref<Sprite> musicOFF;   // shown while sound is off
    Ref<Button> button;     // the button on the same object, found when created

    void OnClick();

    void Describe(Fields& f) override;
    void Awake() override;
    void Start() override;

private:
    void Show(bool soundOn);
};
