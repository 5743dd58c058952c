/*
 * Stops time while the pause screen is up and starts it again when the screen is closed, by the
 * close button or the home button. Each frame the sound button's sprite follows the shared
 * SoundsManager flag, so a flip made elsewhere shows here too.
 */
#include "screens/PauseGUI.h"

#include "audio/SoundsManager.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneManager.h"
#include "runtime/core/Time.h"
#include "runtime/ui/ButtonImage.h"

REGISTER_COMPONENT(PauseGUI)

void PauseGUI::Describe(Fields& f) {
    f("soundButton", soundButton);
    f("soundEnabledImage", soundEnabledImage);
    f("soundDisabledImage", soundDisabledImage);
    f.Method("Activate", &PauseGUI::Activate);
    f.Method("Deactivate", &PauseGUI::Deactivate);
    f.Method("OnCloseButtonClick", &PauseGUI::OnCloseButtonClick);
    f.Method("onHomeButtonClick", &PauseGUI::onHomeButtonClick);
    f.Method("OnSoundButtonClick", &PauseGUI::OnSoundButtonClick);
}

void PauseGUI::Update() {
    if (Image* image = ButtonImage(soundButton))
        image->sprite = SoundsManager::audioEnabled ? soundEnabledImage : soundDisabledImage;
}

void PauseGUI::Activate() {
    Time::SetTimeScale(0);
    gameObject()->SetActive(true);
}

// The pause screen always gives back normal time: whatever scale was set
// before it opened is not restored.
void PauseGUI::Deactivate(float) {
    Time::SetTimeScale(1);
    gameObject()->SetActive(false);
}

void PauseGUI::OnCloseButtonClick() { Deactivate(1); }

void PauseGUI::onHomeButtonClick() {
    // Comes before the reload so that the time scale is back at 1 when the scene is asked for, not
    // still at 0 from the pause.
    Deactivate(1);
    SceneManager::LoadScene(SceneManager::GetActiveSceneName());
}

void PauseGUI::OnSoundButtonClick() { SoundsManager::audioEnabled = !SoundsManager::audioEnabled; }
