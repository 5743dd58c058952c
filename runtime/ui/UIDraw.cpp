#include "runtime/ui/UIDraw.h"

#include <algorithm>

#include "runtime/render/RenderDevice.h"

void UIDraw::Quad(const UIDrawContext& ctx, const Affine2& toScreen, Vector2 lo, Vector2 hi,
                  Texture2D* texture, TextureRect src, Color color) {
    if (color.a <= 0 || hi.x <= lo.x || hi.y <= lo.y) return;
    Affine2::Parts parts = toScreen.Decompose();
    if (parts.scale.x == 0 || parts.scale.y == 0) return;
    // The part, scaled but not yet turned, relative to the element's origin on screen (y up).
    float x0 = lo.x * parts.scale.x, x1 = hi.x * parts.scale.x;
    float y0 = lo.y * parts.scale.y, y1 = hi.y * parts.scale.y;
    DrawQuad q;
    q.flipY = y1 < y0;
    float left = std::min(x0, x1), top = std::max(y0, y1);
    float originDownY = ctx.screenHeight - parts.origin.y;
    q.x = parts.origin.x + left;
    q.y = originDownY - top;
    q.w = std::fabs(x1 - x0);
    q.h = std::fabs(y1 - y0);
    // The device turns about a point given from the quad's corner: the element's origin.
    q.centerX = parts.origin.x - q.x;
    q.centerY = originDownY - q.y;
    q.angle = -parts.degrees;
    q.texture = texture;
    q.srcX = src.x, q.srcY = src.y, q.srcW = src.w, q.srcH = src.h;
    q.color = color;
    ctx.device.Draw(q);
}
