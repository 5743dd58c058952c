/*
 * Folds the drawing calls into one running hash in the order they come, so the same quads in
 * another order change the value. The output size goes in first, so a resize counts even when the
 * calls stay the same.
 */
#include "runtime/render/FrameSignature.h"

#include <bit>
#include <cstdint>

#include "runtime/render/Texture2D.h"

FrameSignature::FrameSignature(Vector2 outputSize) : output(outputSize) {
    MixFloat(output.x);
    MixFloat(output.y);
}

void FrameSignature::Mix(uint64_t value) {
    hash = (hash ^ value) * 1099511628211ull;   // FNV-1a over whole words: cheap, and enough to tell frames apart
}

// Hashes the bits, not the number: 0 and -0 count as different.
void FrameSignature::MixFloat(float value) { Mix(std::bit_cast<uint32_t>(value)); }

void FrameSignature::MixColor(Color c) {
    MixFloat(c.r);
    MixFloat(c.g);
    MixFloat(c.b);
    MixFloat(c.a);
}

void FrameSignature::BeginTexture(RenderTexture& target) { Mix(reinterpret_cast<uintptr_t>(&target)); }

void FrameSignature::BeginCapture(int width, int height) {
    // The unsigned cast stops a negative height from spreading its sign over the width's half.
    Mix((uint64_t)width << 32 | (uint32_t)height);
}

void FrameSignature::SetView(const RenderView& view, bool clipToView) {
    MixFloat(view.scale);
    MixFloat(view.offsetX);
    MixFloat(view.offsetY);
    Mix(clipToView);
}

void FrameSignature::Clear(Color color) { MixColor(color); }

void FrameSignature::Draw(const DrawQuad& q) {
    Mix(reinterpret_cast<uintptr_t>(q.texture));
    if (q.texture) Mix(q.texture->backendStale);   // new pixels in the same texture (a text that changed)
    Mix((uint64_t)(uint32_t)q.srcX << 32 | (uint32_t)q.srcY);
    Mix((uint64_t)(uint32_t)q.srcW << 32 | (uint32_t)q.srcH);
    for (float f : {q.x, q.y, q.w, q.h, q.angle, q.centerX, q.centerY}) MixFloat(f);
    MixColor(q.color);
    // Both flips share one word: neither 0, only y 1, only x 2, both 3.
    Mix(q.flipX << 1 | q.flipY);
}
