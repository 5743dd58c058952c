#pragma once
// RawImage: a whole texture stretched over a UI rectangle (no sprite settings).
//   texture (a resource path in scene files, or any Texture2D set in code), color
#include "runtime/core/Ref.h"
#include "runtime/render/Texture2D.h"
#include "runtime/ui/Graphic.h"

class RawImage : public Graphic {
    COMPONENT(RawImage)
public:
    Ref<Texture2D> texture;

    void Draw(const UIDrawContext& ctx) override;
    void Describe(Fields& f) override;
};
