#pragma once
// Graphic: the base of every drawn UI element (Image, RawImage, Text).
//   color                the element's colour; alpha blends
//   raycastTarget        whether it takes touches (and hides what is under it from them)
//   SetAlpha / GetAlpha  the element alpha, multiplied into the colour when drawn
//   tint                 a state colour a Button multiplies in (not saved)
//   DrawColor(group)     what the renderer uses: color x tint, alpha x element alpha x group alpha
//   frame()              its rectangle (see RectTransform::FrameOf)
//   IsRaycastHit(p)      a screen point inside its rectangle
//   Draw(ctx)            drawn by its canvas, in hierarchy order
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"
#include "runtime/ui/Affine2.h"
#include "runtime/ui/UIDraw.h"

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    Color tint = Color::white();

    void SetAlpha(float alpha) { elementAlpha = Mathf::Clamp01(alpha); }
    float GetAlpha() const { return elementAlpha; }
    Color DrawColor(float groupAlpha) const;
    RectFrame frame() const;
    virtual bool IsRaycastHit(Vector2 screen) const;
    virtual void Draw(const UIDrawContext& ctx) = 0;

    void Describe(Fields& f) override;

private:
    float elementAlpha = 1;
};
