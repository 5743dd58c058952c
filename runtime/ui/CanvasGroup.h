#pragma once
// CanvasGroup: settings for a whole UI subtree.
//   alpha            multiplies the alpha of every graphic below
//   interactable     false: buttons below ignore presses
//   blocksRaycasts   false: graphics below let touches through
//   CanvasGroup::AllowsInteraction(go)   every enabled group above (and on) go is interactable
//   CanvasGroup::AnyExist()              some group exists; most scenes have none, and then
//                                        nobody need look for one (buttons ask every frame)
#include "runtime/core/Component.h"

class CanvasGroup : public Component {
    COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    CanvasGroup() { ++liveCount; }
    ~CanvasGroup() override { --liveCount; }

    static bool AllowsInteraction(const GameObject* go);
    static bool AnyExist() { return liveCount > 0; }
    void Describe(Fields& f) override;

private:
    static inline int liveCount = 0;
};
