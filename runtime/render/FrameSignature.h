#pragma once
// FrameSignature: a render device that draws nothing and sums up everything it
// is asked to draw (targets, views, clears, every quad with its texture and
// whether the texture's pixels changed) into one 64-bit number. Two frames
// with the same signature look the same, so the second need not be drawn:
// an idle window then costs next to nothing.
//   FrameSignature(outputSize)   the size the real device would draw at
//   Value()                      the sum so far
#include "runtime/render/RenderDevice.h"

class FrameSignature final : public RenderDevice {
public:
    explicit FrameSignature(Vector2 outputSize);
    uint64_t Value() const { return hash; }

    void BeginScreen() override { Mix(1); }
    void BeginTexture(RenderTexture& target) override;
    void BeginCapture(int width, int height) override;
    Vector2 OutputSize() const override { return output; }
    bool HasWindow() const override { return true; }
    void SetView(const RenderView& view, bool clipToView) override;
    void Clear(Color color) override;
    void Draw(const DrawQuad& quad) override;
    std::vector<uint8_t> ReadPixels() override { return {}; }
    void Present() override {}
    void ForgetTexture(Texture2D&) override {}
    void ForgetTarget(RenderTexture&) override {}

private:
    void Mix(uint64_t value);
    void MixFloat(float value);
    void MixColor(Color c);
    Vector2 output;
    uint64_t hash = 1469598103934665603ull;
};
