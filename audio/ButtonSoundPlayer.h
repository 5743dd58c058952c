#pragma once
// ButtonSoundPlayer: makes the button on its object play the click sound.
//   Start   adds playSound to the button's click listeners (when there is a
//           sounds manager), then disables itself; the listener stays
#include <functional>

#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"

class Button;

class ButtonSoundPlayer : public Component {
    COMPONENT(ButtonSoundPlayer)
public:
    Ref<Button> button;                  // the button on the same object
    std::function<void()> playSound;     // the click listener it adds

    void Start() override;
};
