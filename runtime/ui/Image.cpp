/*
 * Draws a sprite or plain colour as one quad, or as up to nine when a bordered sprite is sliced.
 * Draw settles the colour and frame, returns early when nothing would show, and picks DrawSimple
 * or DrawSliced. Both compute corners in the element's local canvas units, with the pivot at 0,0,
 * and leave the way to the screen to the frame's matrix.
 */
#include "runtime/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Fields.h"

REGISTER_COMPONENT(Image)

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", sprite);
    f("type", type);
    f("fillAmount", fillAmount);
    f("fillOrigin", fillOrigin);
    f("preserveAspect", preserveAspect);
}

void Image::Draw(const UIDrawContext& ctx) {
    Color c = DrawColor(ctx.groupAlpha);
    float fill = Mathf::Clamp01(fillAmount);
    if (c.a <= 0 || fill <= 0) return;
    RectFrame frame = this->frame();
    // DrawSliced uses the sprite and its texture without checking them, so this test must stay
    // ahead of it; a sliced image lacking either, or a border, is stretched instead.
    bool sliced = type == ImageType::Sliced && sprite && sprite->texture && !sprite->border.IsZero();
    if (sliced) DrawSliced(ctx, frame, c);
    else DrawSimple(ctx, frame, c);
}

void Image::DrawSimple(const UIDrawContext& ctx, const RectFrame& frame, Color c) {
    Texture2D* tex = sprite ? sprite->texture : nullptr;
    Vector2 lo = frame.min, size = frame.size;
    if (preserveAspect && tex && tex->width() > 0 && tex->height() > 0 && size.x > 0 && size.y > 0) {
        float spriteRatio = (float)tex->width() / tex->height();
        // The frame's min is minus pivot times size, so this recovers the pivot. A 200x100 texture
        // in a 100x100 rectangle with pivot 0.5 gets h = 50, and lo.y moves from -50 to -25.
        Vector2 pivot{-lo.x / size.x, -lo.y / size.y};
        if (spriteRatio > size.x / size.y) {
            float h = size.x / spriteRatio;
            lo.y += (size.y - h) * pivot.y;
            size.y = h;
        } else {
            float w = size.y * spriteRatio;
            lo.x += (size.x - w) * pivot.x;
            size.x = w;
        }
    }
    float fill = Mathf::Clamp01(fillAmount);
    TextureRect src;
    if (tex) src = {0, 0, tex->width(), tex->height()};
    Vector2 hi = lo + size;
    if (fill < 1) {
        float shown = size.x * fill;
        // The texture is cropped along with the quad, so the picture is cut and not squeezed. One
        // column is the least: width 64 at fill 0.005 rounds to 0 and becomes 1.
        int srcShown = tex ? std::max(1, (int)std::lround(tex->width() * fill)) : 0;
        if (fillOrigin == FillOrigin::Left) {
            hi.x = lo.x + shown;
            src.w = srcShown;
        } else {
            lo.x = hi.x - shown;
            if (tex) src.x = tex->width() - srcShown, src.w = srcShown;
        }
    }
    UIDraw::Quad(ctx, frame.toScreen, lo, hi, tex, src, c);
}

void Image::DrawSliced(const UIDrawContext& ctx, const RectFrame& frame, Color c) {
    Texture2D* tex = sprite->texture;
    const SpriteBorder& b = sprite->border;
    // Borders are sprite pixels drawn one canvas unit each; a rectangle smaller
    // than its borders shrinks them evenly instead of overlapping them.
    float bx = b.left + b.right, by = b.bottom + b.top;
    // Borders of 30 and 30 in a width of 40 give kx = 2/3: each is drawn 20 wide and the middle
    // column has no width.
    float kx = bx > frame.size.x && bx > 0 ? frame.size.x / bx : 1;
    float ky = by > frame.size.y && by > 0 ? frame.size.y / by : 1;
    float xs[4] = {frame.min.x, frame.min.x + b.left * kx, frame.max().x - b.right * kx, frame.max().x};
    float ys[4] = {frame.min.y, frame.min.y + b.bottom * ky, frame.max().y - b.top * ky, frame.max().y};
    int tw = tex->width(), th = tex->height();
    // Texture columns left to right, rows bottom to top (texture rows count from the top).
    int us[4] = {0, (int)b.left, tw - (int)b.right, tw};
    // Falls while ys rises, so vs[row + 1] is a part's top row. Height 32, bottom 8 and top 4 give
    // 32, 24, 4, 0.
    int vs[4] = {th, th - (int)b.bottom, (int)b.top, 0};
    float fillEdge = frame.min.x + frame.size.x * Mathf::Clamp01(fillAmount);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Vector2 lo{xs[col], ys[row]}, hi{xs[col + 1], ys[row + 1]};
            TextureRect src{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            if (src.w <= 0 || src.h <= 0) continue;
            if (fillAmount < 1 && fillOrigin == FillOrigin::Left && hi.x > fillEdge) {
                // Past this test lo.x < fillEdge < hi.x, so the division below cannot be by zero,
                // even with a middle column of no width.
                if (lo.x >= fillEdge) continue;
                src.w = std::max(1, (int)std::lround(src.w * (fillEdge - lo.x) / (hi.x - lo.x)));
                hi.x = fillEdge;
            }
            UIDraw::Quad(ctx, frame.toScreen, lo, hi, tex, src, c);
        }
}
