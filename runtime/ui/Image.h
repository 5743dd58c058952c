#pragma once
// Image: a sprite (or a plain colour rectangle when it has none) in a UI rectangle.
//   sprite, color
//   type            Simple: stretched over the rectangle; Sliced: the sprite's
//                   border stays unstretched (nine parts); Filled: as Simple
//   fillAmount      0..1: only that part shows, from the left (fillOrigin Left) or
//                   the right (fillOrigin Right); applies to every type (a sliced
//                   image fills from the left only)
//   preserveAspect  Simple and Filled: the sprite keeps its shape inside the
//                   rectangle, placed by the pivot
//   raycastTarget   (Graphic)
#include "runtime/core/Ref.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/NamedEnumCodec.h"

enum class ImageType { Simple = 0, Sliced = 1, Filled = 3 };
enum class FillOrigin { Left = 0, Right = 1 };

template <> struct EnumNames<ImageType> {
    static constexpr const char* names[] = {"Simple", "Sliced", "", "Filled"};
};
template <> struct FieldCodec<ImageType> : NamedEnumCodec<ImageType> {};
template <> struct EnumNames<FillOrigin> {
    static constexpr const char* names[] = {"Left", "Right"};
};
template <> struct FieldCodec<FillOrigin> : NamedEnumCodec<FillOrigin> {};

class Image : public Graphic {
    COMPONENT(Image)
public:
    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;

    void Draw(const UIDrawContext& ctx) override;
    void Describe(Fields& f) override;

private:
    void DrawSimple(const UIDrawContext& ctx, const RectFrame& frame, Color color);
    void DrawSliced(const UIDrawContext& ctx, const RectFrame& frame, Color color);
};
