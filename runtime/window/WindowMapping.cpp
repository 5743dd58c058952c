/*
 * Converts window points to the game's logical pixels and picks sizes for the window and the
 * logical screen. ToScreen goes through drawable pixels, because the fitted view is computed
 * there, and NormalizedToScreen feeds into it.
 */
#include "runtime/window/WindowMapping.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/RenderDevice.h"

Vector2 WindowMapping::ToScreen(Vector2 p) const {
    if (windowSize.x <= 0 || windowSize.y <= 0) return {};
    Vector2 px{p.x * outputSize.x / windowSize.x, p.y * outputSize.y / windowSize.y};
    RenderView view = RenderView::Fit(logicalSize.x, logicalSize.y, outputSize.x, outputSize.y);
    // The view counts y downward and the game upward, so on a 1280 high screen a logical y of 320
    // from the top becomes 960.
    return {view.ToLogicalX(px.x), logicalSize.y - view.ToLogicalY(px.y)};
}

Vector2 WindowMapping::NormalizedToScreen(float x, float y) const {
    return ToScreen({x * windowSize.x, y * windowSize.y});
}

Vector2 WindowMapping::DefaultWindowSize(Vector2 logical, Vector2 display, float maxHeight) {
    if (logical.x <= 0 || logical.y <= 0) return {450, 800};
    // Never scales up: 720 x 1280 with maxHeight 800 gives 0.625, so 450 x 800; a 1366 x 768
    // display lowers that to 0.54, so 389 x 691.
    float scale = std::min(1.0f, maxHeight / logical.y);
    // Leave room for the desktop's panels and the window's title bar.
    if (display.x > 0 && display.y > 0)
        scale = std::min({scale, display.x * 0.9f / logical.x, display.y * 0.9f / logical.y});
    return {std::round(logical.x * scale), std::round(logical.y * scale)};
}

WindowMapping::ScreenSize WindowMapping::ScreenFor(int outputWidth, int outputHeight) {
    constexpr float kDesignW = 720, kDesignH = 1280;
    float aspect = (float)outputWidth / (float)outputHeight;
    int w = (int)kDesignW, h = (int)kDesignH;
    // Wider than the design keeps the height: 1920 x 1080 gives 2276 x 1280. Taller keeps the
    // width: 1080 x 2400 gives 720 x 1600.
    if (aspect >= kDesignW / kDesignH) w = (int)std::lround(kDesignH * aspect);
    else h = (int)std::lround(kDesignW / aspect);
    // Within a pixel of the design shape is the design shape: no stray column.
    if (std::abs(w - (int)kDesignW) <= 1 && std::abs(h - (int)kDesignH) <= 1) w = (int)kDesignW, h = (int)kDesignH;
    return {w, h};
}
