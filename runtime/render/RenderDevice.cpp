/*
 * Holds the current device as a plain, unowned pointer, and works out the centred view fit.
 */
#include "runtime/render/RenderDevice.h"

#include <algorithm>

namespace {
RenderDevice* current = nullptr;
}

RenderDevice::~RenderDevice() {
    // A device already replaced leaves its successor current.
    if (current == this) current = nullptr;
}

RenderDevice* RenderDevice::Current() { return current; }
void RenderDevice::SetCurrent(RenderDevice* device) { current = device; }

RenderView RenderView::Fit(float logicalW, float logicalH, float outputW, float outputH) {
    RenderView v;
    if (logicalW <= 0 || logicalH <= 0 || outputW <= 0 || outputH <= 0) return v;
    // 100x200 into 300x400: min(3, 2) = 2, so offsetX is 50, offsetY 0.
    v.scale = std::min(outputW / logicalW, outputH / logicalH);
    v.offsetX = (outputW - logicalW * v.scale) / 2;
    v.offsetY = (outputH - logicalH * v.scale) / 2;
    return v;
}
