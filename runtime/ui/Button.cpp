#include "runtime/ui/Button.h"

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/RectTransform.h"

REGISTER_COMPONENT(Button)

void Button::Describe(Fields& f) {
    f("interactable", interactable);
    f("onClick", onClick);
    f("targetGraphic", targetGraphic);
    f("normalColor", normalColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
    f("pressedScale", pressedScale);
    f("oncePerShow", oncePerShow);
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ShowState();
}

void Button::OnEnable() { spent = false; }

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

// A spent button keeps its look (it is usually on its way out) but takes no press.
void Button::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable() || pressed || spent) return;
    pressed = true;
    pressFinger = data.pointerId;
    ShowState();
}

void Button::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId != pressFinger) return;
    pressed = false;
    pressFinger = -1;
    ShowState();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable() || spent) return;
    spent = oncePerShow;
    onClick.Invoke();
}

// Interactable can change at any time (a panel's group, a coin count), so the
// look is brought up to date every frame before drawing.
void Button::LateUpdate() {
    if (pressed && !IsInteractable()) pressed = false, pressFinger = -1;
    ShowState();
}

void Button::OnDisable() {
    pressed = false;
    pressFinger = -1;
    ShowState();
}

void Button::ShowState() {
    Color tint = !IsInteractable() ? disabledColor : (pressed ? pressedColor : normalColor);
    if (targetGraphic) targetGraphic->tint = tint;
    if (auto* rt = GetComponent<RectTransform>()) rt->visualScale = pressed ? pressedScale : 1;
}
