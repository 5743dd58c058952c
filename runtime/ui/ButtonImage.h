#pragma once
// ButtonImage(button): the image that shows a button's face: its target
// graphic when that is an image, else the image on the button's own object.
// Null for no button.
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/core/GameObject.h"

inline Image* ButtonImage(Button* button) {
    if (!button) return nullptr;
    if (auto* image = dynamic_cast<Image*>(button->targetGraphic.get())) return image;
    return button->gameObject()->GetComponent<Image>();
}
