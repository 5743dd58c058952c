/*
 * Opening this screen stops the game clock and takes hold of the master volume; closing it lets
 * both go. Activate and OnSoundButtonClick decide chosenVolume, and LateUpdate applies it again
 * each frame over whatever was set earlier in that frame.
 */
#include "tutorial/TutorialGUI.h"

#include "runtime/audio/AudioListener.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/ui/ButtonImage.h"

REGISTER_COMPONENT(TutorialGUI)

void TutorialGUI::Describe(Fields& f) {
    f("soundButton", soundButton);
    f("soundEnabledImage", soundEnabledImage);
    f("soundDisabledImage", soundDisabledImage);
    f.Method("Activate", &TutorialGUI::Activate);
    f.Method("Deactivate", &TutorialGUI::Deactivate);
    f.Method("OnCloseButtonClick", &TutorialGUI::OnCloseButtonClick);
    f.Method("onHomeButtonClick", &TutorialGUI::onHomeButtonClick);
    f.Method("OnSoundButtonClick", &TutorialGUI::OnSoundButtonClick);
}

// The shown mark is set on opening, so ShowIfNeverAppeared stays quiet later even if the screen
// was never closed. A partial volume counts as on: 0.4 is held as 1.
void TutorialGUI::Activate() {
    PrefsKeys::tutorialShown.Set(1);
    Time::SetTimeScale(0);
    // The face tells the volume as it is now, not as the screen last left it.
    chosenVolume = AudioListener::volume() == 0 ? 0.0f : 1.0f;
    ShowSoundFace(chosenVolume != 0);
    gameObject()->SetActive(true);
}

void TutorialGUI::Deactivate() {
    // The scale becomes 1 whatever it was before Activate, which does not store it.
    Time::SetTimeScale(1);
    gameObject()->SetActive(false);
}

void TutorialGUI::OnCloseButtonClick() { Deactivate(); }

void TutorialGUI::onHomeButtonClick() {
    SceneManager::LoadScene(SceneManager::GetActiveSceneName());
    // Deactivate also restarts the clock, which would otherwise still be stopped when the scene is
    // loaded again.
    Deactivate();
}

void TutorialGUI::OnSoundButtonClick() {
    bool turnOn = AudioListener::volume() == 0;
    ShowSoundFace(turnOn);
    chosenVolume = turnOn ? 1.0f : 0.0f;
    AudioListener::SetVolume(chosenVolume);
}

void TutorialGUI::LateUpdate() { AudioListener::SetVolume(chosenVolume); }

bool TutorialGUI::tutorialShown() const { return PrefsKeys::tutorialShown.Get() != 0; }

void TutorialGUI::ShowIfNeverAppeared() {
    if (!tutorialShown()) Activate();
}

void TutorialGUI::ShowSoundFace(bool on) {
    if (Image* face = ButtonImage(soundButton)) face->sprite = on ? soundEnabledImage : soundDisabledImage;
}
