#pragma once
// TextArt: the bold, outlined lettering of popups and badges, drawn in
// layers from one cached distance field: soft drop shadow, dark outline,
// light rim, gradient fill and a gloss over the upper half.
//
//   Styling:  TextStyle { fillTop, fillBottom, rim, rimWidth, outline, outlineWidth, shadow... }
//   Drawing:  DrawText(painter, field, box, style)   field from FontOutline::Fit
//             TextMargin(style) -> pixels the outline and shadow need around the letters
#include "Color.h"
#include "Painter.h"
#include "SampledField.h"

struct TextStyle {
    Color fillTop;
    Color fillBottom;
    Color rim;
    float rimWidth = 0.0f;       // 0 leaves the rim out
    Color outline;
    float outlineWidth = 8.0f;
    float shadowDrop = 6.0f;     // pixels the shadow falls below the outline
    float shadowBlur = 4.0f;
    float shadowAlpha = 0.45f;
    float glossAlpha = 0.30f;    // 0 leaves the gloss out
};

void DrawText(Painter& painter, const SampledField& field, const Rect& box, const TextStyle& style);
float TextMargin(const TextStyle& style);
