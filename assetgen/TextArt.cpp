/*
 * Paints the outline, rim and letters as fills of one distance function, grown by less each time,
 * so the order matters: a wider shape painted later would bury the narrower ones.
 */
#include "TextArt.h"

#include <algorithm>

float TextMargin(const TextStyle& style) {
    return style.rimWidth + style.outlineWidth + style.shadowDrop + style.shadowBlur * 1.5f + 2.0f;
}

void DrawText(Painter& painter, const SampledField& field, const Rect& box, const TextStyle& style) {
    Shape letters = field.AsShape();
    Shape outline = Sdf::Grow(letters, style.rimWidth + style.outlineWidth);
    if (style.shadowAlpha > 0.0f)
        painter.Shadow(outline, {0.0f, style.shadowDrop}, style.shadowBlur, WithAlpha(style.outline, style.shadowAlpha));
    painter.Fill(outline, style.outline);
    if (style.rimWidth > 0.0f) painter.Fill(Sdf::Grow(letters, style.rimWidth), style.rim);
    painter.Fill(letters, Paints::Vertical(box.Top(), box.Bottom(), style.fillTop, style.fillBottom));
    if (style.glossAlpha > 0.0f) {
        float line = box.Top() + box.h * 0.46f;
        // The max intersects two regions: at least 2.5 pixels inside the letters, and above 46% of
        // the box height.
        painter.Fill([&](Vec2 p) { return std::max(letters(p) + 2.5f, p.y - line); }, Gray(1.0f, style.glossAlpha));
    }
}
