// Drawing cost of the real game frame: the game scene mid-game (a part-filled
// board, the hand, the heads-up display) and a four-line clear with all its
// effects (32 bursts in flight, the score popup, the praise), drawn by the
// engine into SDL's software renderer at 720 x 1280, as a window without a
// graphics card draws. Against it, a bare SDL loop makes the same draw calls
// (recorded from the engine's frame) with nothing around them, choosing
// blending as a hand-written loop would: off for a picture with no
// see-through pixel drawn at full opacity (the background), on otherwise.
// The engine's own work (finding, sorting and placing what it draws, its
// per-quad state) should add at most a tenth to the pixels' cost.
//   Bare*          the recorded calls, straight to SDL
//   Engine*        Renderer::RenderFrame, as headless screenshots draw
//   EngineWindow*  the same with the window's unchanged-frame check first
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "bench/HeadlessGame.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "runtime/engine/Engine.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture2D.h"

namespace {
using HeadlessGame::kFrame;
constexpr int kWidth = 720, kHeight = 1280;

// One frame's drawing as the engine asked for it.
struct DrawOp {
    enum Kind { kClear, kView, kQuad } kind;
    Color color;
    RenderView view;
    bool clip = false;
    DrawQuad quad;
};

// A device that keeps the calls instead of drawing them.
class Recorder final : public RenderDevice {
public:
    std::vector<DrawOp> ops;
    void BeginScreen() override {}
    void BeginTexture(RenderTexture&) override {}
    void BeginCapture(int, int) override {}
    Vector2 OutputSize() const override { return {(float)kWidth, (float)kHeight}; }
    bool HasWindow() const override { return false; }
    void SetView(const RenderView& v, bool clip) override { ops.push_back({DrawOp::kView, {}, v, clip, {}}); }
    void Clear(Color c) override { ops.push_back({DrawOp::kClear, c, {}, false, {}}); }
    void Draw(const DrawQuad& q) override { ops.push_back({DrawOp::kQuad, {}, {}, false, q}); }
    std::vector<uint8_t> ReadPixels() override { return {}; }
    void Present() override {}
    void ForgetTexture(Texture2D&) override {}
    void ForgetTarget(RenderTexture&) override {}
};

Uint8 Byte(float v) { return (Uint8)SDL_clamp((int)SDL_lroundf(v * 255.0f), 0, 255); }

// The recorded calls replayed on a software renderer of their own: textures
// made once, then per quad only the calls a hand-written loop makes.
class BareLoop {
public:
    explicit BareLoop(const std::vector<DrawOp>& recorded) : ops(recorded) {
        screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(screen);
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::kQuad && !textures.count(op.quad.texture)) textures[op.quad.texture] = Make(op.quad.texture);
    }
    ~BareLoop() {
        for (auto& [tex, made] : textures) SDL_DestroyTexture(made.texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(screen);
    }
    void DrawFrame() {
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::kClear) {
                SDL_SetRenderDrawColor(renderer, Byte(op.color.r), Byte(op.color.g), Byte(op.color.b), Byte(op.color.a));
                SDL_RenderClear(renderer);
            } else if (op.kind == DrawOp::kQuad) {
                Quad(op.quad);
            }
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(screen->pixels);
    }

private:
    struct Made {
        SDL_Texture* texture;
        bool opaque;
    };

    Made Make(Texture2D* tex) {
        int w = tex ? tex->width() : 1, h = tex ? tex->height() : 1;
        std::vector<uint8_t> rgba = tex ? tex->GetPixels() : std::vector<uint8_t>{255, 255, 255, 255};
        bool opaque = true;
        for (size_t i = 3; i < rgba.size(); i += 4) opaque = opaque && rgba[i] == 255;
        std::vector<uint8_t> argb(rgba.size());
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4);
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, argb.data(), w * 4);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        return {t, opaque};
    }

    void Quad(const DrawQuad& q) {
        const Made& made = textures[q.texture];
        Uint8 alpha = Byte(q.color.a);
        SDL_SetTextureBlendMode(made.texture, made.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(made.texture, Byte(q.color.r), Byte(q.color.g), Byte(q.color.b));
        SDL_SetTextureAlphaMod(made.texture, alpha);
        int tw = q.texture ? q.texture->width() : 1, th = q.texture ? q.texture->height() : 1;
        SDL_Rect src = q.srcW == 0 ? SDL_Rect{0, 0, tw, th} : SDL_Rect{q.srcX, q.srcY, q.srcW, q.srcH};
        SDL_FRect dst{q.x, q.y, q.w, q.h};
        if (q.angle == 0 && !q.flipX && !q.flipY) {
            SDL_RenderCopyF(renderer, made.texture, &src, &dst);
            return;
        }
        SDL_FPoint center{q.centerX, q.centerY};
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer, made.texture, &src, &dst, q.angle, &center, (SDL_RendererFlip)flip);
    }

    std::vector<DrawOp> ops;
    SDL_Surface* screen = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unordered_map<Texture2D*, Made> textures;
};

// About a third of the board filled, in a pattern that leaves every line open.
void FillMidGame() {
    Grid& grid = *Grid::instance;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if ((r * 3 + c * 5) % 7 < 3 && c != r) grid.rows[r].gridPieces[c]->SetFilled(true);
    for (int i = 0; i < 5; ++i) Engine::RunFrame(kFrame);
}

// A four-line clear a few frames on, the bursts spread out over the board.
void FourLineClear() {
    HeadlessGame::ClearFourLines();
    for (int i = 0; i < 8; ++i) Engine::RunFrame(kFrame);
}

// Sets the scene up, draws once (uploads every texture), and hands back the
// frame's calls; the scene stays for the engine's side.
template <void (*Situation)()> std::vector<DrawOp> Prepare(benchmark::State& state) {
    HeadlessGame::Load(false, 60);
    if (!Grid::instance) {
        state.SkipWithError("no board in the game scene");
        return {};
    }
    Situation();
    Renderer::RenderFrame();
    Recorder recorder;
    Renderer::DrawFrameInto(recorder);
    int quads = 0;
    for (const DrawOp& op : recorder.ops) quads += op.kind == DrawOp::kQuad;
    state.counters["quads"] = quads;
    return recorder.ops;
}

template <void (*Situation)()> void BareCalls(benchmark::State& state) {
    std::vector<DrawOp> ops = Prepare<Situation>(state);
    {
        BareLoop loop(ops);
        loop.DrawFrame();
        for (auto _ : state) loop.DrawFrame();
    }
    HeadlessGame::Unload();
}

template <void (*Situation)(), bool window> void EngineDraws(benchmark::State& state) {
    Prepare<Situation>(state);
    Renderer::SetSkipUnchangedFrames(window);
    for (auto _ : state) {
        if (window) Renderer::RedrawNextFrame();   // drawn every time, after the check
        Renderer::RenderFrame();
    }
    HeadlessGame::Unload();
}

void BareMidGame(benchmark::State& s) { BareCalls<FillMidGame>(s); }
void EngineMidGame(benchmark::State& s) { EngineDraws<FillMidGame, false>(s); }
void EngineWindowMidGame(benchmark::State& s) { EngineDraws<FillMidGame, true>(s); }
void BareFourLineClear(benchmark::State& s) { BareCalls<FourLineClear>(s); }
void EngineFourLineClear(benchmark::State& s) { EngineDraws<FourLineClear, false>(s); }
void EngineWindowFourLineClear(benchmark::State& s) { EngineDraws<FourLineClear, true>(s); }
}  // namespace

BENCHMARK(BareMidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineMidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineWindowMidGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareFourLineClear)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFourLineClear)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineWindowFourLineClear)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
