#pragma once
// GUIWindow: a window that grows in from nothing while its overlay fades in,
// and shrinks away while the overlay fades out. Each animation takes showAnimationDuration.
//   Show()                frame routine: window on, body scaled (0,0,0) -> originalScale,
//                         overlay 0 -> its current alpha; ends one frame later
//   Hide()                frame routine: body scaled to (0,0,0), overlay to 0, then window off
//   OnExitButtonClick()   starts Hide on the window
//   OnShowButtonClick()   starts Show on the window: what a button wires to open it
//   DOScaleRectTransform(rectToScale, start, end, duration)     scale set to start, then per step
//                         t advances and the scale follows; ends exactly on end
//   DORotateRectTransform(rectToRotate, start, end, duration)   the same for the rotation, from
//                         (0, 0, 90) on its first step; nothing uses it
//   DOFadeCanvasRenderer(rendererToFade, startAlpha, endAlpha, duration)   ends exactly on endAlpha
// The routines run on the window, so deactivating it stops them.
//
// Show reads the overlay's alpha as the alpha to fade to, and Hide leaves
// it at 0, so the overlay dims the game only the first time a window opens.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/core/Ref.h"

class Graphic;
class RectTransform;

class GUIWindow : public Component {
    COMPONENT(GUIWindow)
public:
    Ref<RectTransform> window;           // the body that is scaled
    Ref<Graphic> backgroundOverlay;      // the overlay that dims the game behind the window
    Vector3 originalRotation;            // Euler angles of the body when created
    Vector3 originalScale;               // the body's local scale when created

    Routine Show();
    Routine Hide();
    void OnExitButtonClick();
    void OnShowButtonClick();
    Routine DOScaleRectTransform(Ref<RectTransform> rectToScale, Vector3 start, Vector3 end, float duration);
    Routine DORotateRectTransform(Ref<RectTransform> rectToRotate, Vector3 start, Vector3 end, float duration);
    Routine DOFadeCanvasRenderer(Ref<Graphic> rendererToFade, float startAlpha, float endAlpha, float duration);
    float ShowAnimationDuration() const { return showAnimationDuration; }

    void Describe(Fields& f) override;
    void Awake() override;

private:
    float showAnimationDuration = 0.12f;
};
