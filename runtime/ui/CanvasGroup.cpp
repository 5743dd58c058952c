/*
 * Answers whether the groups on an object and its ancestors permit interaction.
 */
#include "runtime/ui/CanvasGroup.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"

REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::Describe(Fields& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    if (!AnyExist()) return true;
    // One enabled group with interactable off is enough to refuse, however the groups nearer to
    // the object are set.
    for (Transform* t = go->transform(); t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
            return false;
    return true;
}
