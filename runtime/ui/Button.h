#pragma once
// Button: a press target with a click event.
//   interactable         false: presses and clicks are ignored (drawn in disabledColor)
//   onClick              listeners from scene data ("onClick": [{"target": "@Menu:MainMenu",
//                        "method": "OnPlayButtonClick"}]) and from code (onClick.AddListener)
//   targetGraphic        the graphic that shows the state; its own object's Graphic when unset
//   normalColor / pressedColor / disabledColor   multiply the graphic's colour
//   pressedScale         the element shrinks to this while held (1: no change)
//   oncePerShow          true: the first click spends the button until its object is
//                        enabled again (a button that starts a game or leaves a screen
//                        that is still fading out acts once, however often it is tapped)
//   IsPressed() / IsInteractable()   (CanvasGroups above can forbid interaction)
// A click is a press and a release on the same button; releasing elsewhere
// cancels it, as on a phone.
#include "runtime/core/Component.h"
#include "runtime/core/Event.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/PointerEvents.h"

class Button : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
    COMPONENT(Button)
public:
    bool interactable = true;
    Event<> onClick;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 0.95f;
    bool oncePerShow = false;

    bool IsPressed() const { return pressed; }
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

    void Describe(Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ShowState();
    bool pressed = false;
    int pressFinger = -1;
    bool spent = false;   // clicked since it was last enabled, with oncePerShow
};
