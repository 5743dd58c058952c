/*
 * Keeps the stored "audioEnabled" preference, the SoundsManager flag and the button's sprite in
 * step. Start takes the state from the preference and a click reverses it; both pass the result to
 * Show and then store it.
 */
#include "screens/SoundButton.h"

#include "audio/SoundsManager.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/ui/ButtonImage.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"

REGISTER_COMPONENT(SoundButton)

void SoundButton::Describe(Fields& f) {
    f("musicON", musicON);
    f("musicOFF", musicOFF);
    f.Method("OnClick", &SoundButton::OnClick);
}

void SoundButton::Awake() { button = GetComponent<Button>(); }

void SoundButton::Start() {
    bool on = PrefsKeys::audioEnabled.Get() == "1";
    Show(on);
    PrefsKeys::audioEnabled.Set(on ? "1" : "0");
}

void SoundButton::OnClick() {
    // Worked out from the preference, not from SoundsManager's flag, which another handler on the
    // same button may already have flipped.
    bool on = PrefsKeys::audioEnabled.Get() != "1";
    Show(on);
    PrefsKeys::audioEnabled.Set(on ? "1" : "0");
}

void SoundButton::Show(bool soundOn) {
    SoundsManager::audioEnabled = soundOn;
    // The button's image: its target graphic, or the image on its own object.
    Image* image = ButtonImage(button);
    if (!image) image = GetComponent<Image>();
    if (image) image->sprite = soundOn ? musicON.get() : musicOFF.get();
}
