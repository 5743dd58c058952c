#include "audio/ButtonSoundPlayer.h"

#include "audio/SoundsManager.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Button.h"

REGISTER_COMPONENT(ButtonSoundPlayer)

void ButtonSoundPlayer::Start() {
    button = GetComponent<Button>();
    // Looks the manager up at each click: the scene may be reloaded under the button.
    playSound = [] { SoundsManager::instance->PlayButtonSound(); };
    if (button) button->onClick.AddListener(playSound);
    SetEnabled(false);
}
