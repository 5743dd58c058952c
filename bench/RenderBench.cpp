// Sprite drawing cost: the renderer drawing 1000 sprites on the 720 x 1280
// screen in SDL's software renderer, against a bare SDL loop that draws the
// same 1000 textured quads with nothing around it. The renderer's own work
// (finding, sorting and placing the sprites, per-sprite colour) should add
// little to the pixels' cost.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/engine/Engine.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
constexpr int kSprites = 1000, kSize = 64, kWidth = 720, kHeight = 1280;

// A block picture with see-through corners, so both sides blend.
std::vector<uint8_t> BlockPixels() {
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            uint8_t* p = &rgba[(y * kSize + x) * 4];
            bool corner = (x < 6 || x >= kSize - 6) && (y < 6 || y >= kSize - 6);
            p[0] = (uint8_t)(80 + x * 2), p[1] = (uint8_t)(60 + y * 2), p[2] = 200, p[3] = corner ? 0 : 255;
        }
    return rgba;
}

// Where each quad goes: spread over the screen the same way on both sides.
SDL_FPoint TopLeftOf(int i) {
    uint32_t h = (uint32_t)i * 2654435761u;
    return {(float)(h % (kWidth - kSize)), (float)((h / 977) % (kHeight - kSize))};
}

void BareSdlQuads(benchmark::State& state) {
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    // The screen's own format: the fastest blit SDL has, as a hand-written loop would pick.
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    std::vector<uint8_t> rgba = BlockPixels(), argb(rgba.size());
    SDL_ConvertPixels(kSize, kSize, SDL_PIXELFORMAT_RGBA32, rgba.data(), kSize * 4, SDL_PIXELFORMAT_ARGB8888,
                      argb.data(), kSize * 4);
    SDL_UpdateTexture(tex, nullptr, argb.data(), kSize * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 26, 26, 38, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i) {
            SDL_FPoint p = TopLeftOf(i);
            SDL_FRect dst{p.x, p.y, (float)kSize, (float)kSize};
            SDL_RenderCopyF(r, tex, nullptr, &dst);
        }
        SDL_RenderFlush(r);
        benchmark::DoNotOptimize(screen->pixels);
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
    state.SetItemsProcessed(state.iterations() * kSprites);
}

// The same quads as sprites under the main camera (100 pixels per unit).
class SpriteScene {
public:
    SpriteScene() {
        Screen::SetSize(kWidth, kHeight);
        Renderer::Install(true);
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->localPosition = {0, 0, -10};
        cam->AddComponent<Camera>()->orthographicSize = 6.4f;
        auto tex = std::make_unique<Texture2D>(kSize, kSize);
        tex->SetPixels(BlockPixels());
        Sprite* sprite = Sprite::Create(std::move(tex), 100);
        for (int i = 0; i < kSprites; ++i) {
            SDL_FPoint p = TopLeftOf(i);
            GameObject* go = GameObject::Create("Block");
            float cx = p.x + kSize / 2.0f, cyUp = kHeight - (p.y + kSize / 2.0f);
            go->transform()->localPosition = {(cx - kWidth / 2.0f) / 100, (cyUp - kHeight / 2.0f) / 100, 0};
            go->AddComponent<SpriteRenderer>()->sprite = sprite;
        }
    }
    ~SpriteScene() {
        World::DestroyEverything();
        Renderer::Uninstall();
        Time::Reset();
    }
};

void RendererSprites(benchmark::State& state) {
    SpriteScene scene;
    for (auto _ : state) Renderer::RenderFrame();
    state.SetItemsProcessed(state.iterations() * kSprites);
}

// A whole frame of the loop, of which drawing is step 7.
void EngineFrameWithSprites(benchmark::State& state) {
    SpriteScene scene;
    Engine::SetRenderEveryFrame(true);
    for (auto _ : state) Engine::RunFrame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * kSprites);
}
}  // namespace

BENCHMARK(BareSdlQuads)->Unit(benchmark::kMicrosecond);
BENCHMARK(RendererSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrameWithSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
