#pragma once
// CanvasGroup: settings for a whole UI subtree.
//   alpha            multiplies the alpha of every graphic below
//   interactable     false: buttons below ignore presses
//   blocksRaycasts   false: graphics below let touches through
//   CanvasGroup::AllowsInteraction(go)   every enabled group above (and on) go is interactable
#include "core/Component.h"

class CanvasGroup : public Component {
    COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    static bool AllowsInteraction(const GameObject* go);
    void Describe(Fields& f) override;
};
