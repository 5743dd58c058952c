#pragma once
// ReviewButton: hold it to look behind a popup.
//   pointer down on it   objectToHide off
//   pointer up           objectToHide on again
// The button must not lie under objectToHide, or hiding it would end the press.
#include "runtime/core/Component.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/PointerEvents.h"

class GameObject;

class ReviewButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
    COMPONENT(ReviewButton)
public:
    Ref<GameObject> objectToHide;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    void Describe(Fields& f) override;
};
