#include "runtime/backend/desktop/SdlRenderDevice.h"

#include <SDL2/SDL.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/backend/desktop/SdlStartMemory.h"
#include "runtime/core/Log.h"
#include "runtime/render/RenderTexture.h"
#include "runtime/render/Texture2D.h"

namespace {
// Textures are kept in the format software blits are fastest in; the upload
// converts from the RGBA bytes Texture2D holds.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

Uint8 ToByte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return (Uint8)std::lround(v * 255.0f);
}

class Device final : public RenderDevice {
public:
    Device(SDL_Renderer* r, SDL_Surface* s, bool window) : renderer(r), surface(s), window(window) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        // A graphics card smooths scaled pictures for free; in software that
        // costs a lot, and the game's art is drawn at its own size anyway.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        scaleMode = (info.flags & SDL_RENDERER_ACCELERATED) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        white = std::make_unique<Texture2D>(1, 1);
        white->SetPixels({255, 255, 255, 255});
    }

    ~Device() override {
        held.clear();
        ForgetTexture(*white);
        white.reset();
        // The SDL renderer frees its textures with it; the assets only forget them.
        for (auto& [t, opaque] : textures) t->backendTexture = nullptr, t->backendStale = true;
        for (RenderTexture* t : targets) t->backendTarget = nullptr;
        if (capture) SDL_DestroyTexture(capture);
        if (!window) {
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
    }

    void BeginScreen() override { SetTarget(nullptr); }

    void BeginTexture(RenderTexture& target) override {
        DrawHeld();
        if (!target.backendTarget) {
            target.backendTarget = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET,
                                                     target.width(), target.height());
            if (!target.backendTarget) Debug::LogError(std::string("render target: ") + SDL_GetError());
            targets.insert(&target);
        }
        SetTarget(static_cast<SDL_Texture*>(target.backendTarget));
    }

    void BeginCapture(int w, int h) override {
        DrawHeld();
        if (capture && (captureW != w || captureH != h)) SDL_DestroyTexture(capture), capture = nullptr;
        if (!capture) {
            capture = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_TARGET, w, h);
            captureW = w, captureH = h;
        }
        SetTarget(capture);
    }

    Vector2 OutputSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return {(float)w, (float)h};
    }
    bool HasWindow() const override { return window; }

    void SetView(const RenderView& v, bool clipToView) override {
        DrawHeld();
        view = v;
        if (!clipToView) { SDL_RenderSetClipRect(renderer, nullptr); return; }
        Vector2 out = OutputSize();
        SDL_Rect clip{(int)std::lround(v.offsetX), (int)std::lround(v.offsetY),
                      (int)std::lround(out.x - 2 * v.offsetX), (int)std::lround(out.y - 2 * v.offsetY)};
        SDL_RenderSetClipRect(renderer, &clip);
    }

    void Clear(Color c) override {
        DrawHeld();
        SDL_SetRenderDrawColor(renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderClear(renderer);
    }

    // A picture still being decoded ahead (the first frame's background) holds
    // back its quad and every one after it, in order, until something needs
    // the result (the present, at the latest): meanwhile the pictures after it
    // are uploaded, and its own texture is made, so only its upload is left
    // once its decoding ends. The quads are drawn as they would have been.
    void Draw(const DrawQuad& q) override {
        Texture2D* tex = q.texture ? q.texture : white.get();
        bool waits = NeedsUpload(*tex) && tex->DecodingAhead();
        if (held.empty() && !waits) return DrawNow(q, nullptr);
        if (waits) {
            if (!tex->backendTexture) MakeTexture(*tex);
            held.push_back({q, nullptr});
            return;
        }
        // Pixels changed since a held quad took them: that quad shows the old ones.
        if (NeedsUpload(*tex) && tex->backendTexture && Holds(*tex)) {
            DrawHeld();
            return DrawNow(q, nullptr);
        }
        SDL_Texture* t = Upload(*tex);
        if (t) held.push_back({q, t});
    }

    void DrawNow(const DrawQuad& q, SDL_Texture* uploaded) {
        if (software && FilledAsRect(q)) return;
        Texture2D* tex = q.texture ? q.texture : white.get();
        SDL_Texture* t = uploaded ? uploaded : Upload(*tex);
        if (!t) return;
        Uint8 alpha = ToByte(q.color.a);
        // A picture with no see-through pixel drawn at full opacity covers what
        // is under it: copied without blending (the full-screen background),
        // which is the same pixels at a fraction of the cost in software.
        SDL_SetTextureBlendMode(t, alpha == 255 && textures[tex] ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b));
        SDL_SetTextureAlphaMod(t, alpha);
        SDL_Rect src{q.srcX, q.srcY, q.srcW, q.srcH};
        if (q.srcW == 0) src = {0, 0, tex->width(), tex->height()};
        SDL_FRect dst{view.ToOutputX(q.x), view.ToOutputY(q.y), q.w * view.scale, q.h * view.scale};
        if (q.angle == 0 && !q.flipX && !q.flipY) {
            SDL_RenderCopyF(renderer, t, &src, &dst);
            return;
        }
        SDL_FPoint center{q.centerX * view.scale, q.centerY * view.scale};
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer, t, &src, &dst, q.angle, &center, (SDL_RendererFlip)flip);
    }

    std::vector<uint8_t> ReadPixels() override {
        DrawHeld();
        Vector2 size = OutputSize();
        int w = (int)size.x, h = (int)size.y;
        std::vector<uint8_t> out((size_t)w * h * 4);
        SDL_RenderSetClipRect(renderer, nullptr);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), w * 4) != 0) {
            Debug::LogError(std::string("reading pixels: ") + SDL_GetError());
            return {};
        }
        return out;
    }

    void Present() override {
        DrawHeld();
        if (window) {
            SDL_RenderPresent(renderer);
            SdlStartMemory::Close();   // the first frame's textures are made
        } else {
            SDL_RenderFlush(renderer);
        }
    }

    void ForgetTexture(Texture2D& t) override {
        DrawHeld();
        if (t.backendTexture) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.backendTexture));
        t.backendTexture = nullptr;
        t.backendStale = true;
        textures.erase(&t);
    }

    void ForgetTarget(RenderTexture& t) override {
        DrawHeld();
        if (t.backendTarget) SDL_DestroyTexture(static_cast<SDL_Texture*>(t.backendTarget));
        t.backendTarget = nullptr;
        targets.erase(&t);
    }

private:
    // An opaque plain rectangle, upright and wholly inside the clip, is filled:
    // the same pixels as the white texture stretched over it (SDL truncates
    // both rectangles alike), for a fraction of the work in software; the
    // window's letterbox fill is the whole screen every frame. One the clip or
    // the edge cuts is stretched from a cut source by SDL, so it stays a copy.
    bool FilledAsRect(const DrawQuad& q) {
        if (q.texture || q.angle != 0 || q.flipX || q.flipY || ToByte(q.color.a) != 255) return false;
        SDL_FRect dst{view.ToOutputX(q.x), view.ToOutputY(q.y), q.w * view.scale, q.h * view.scale};
        SDL_Rect covered{(int)dst.x, (int)dst.y, (int)dst.w, (int)dst.h};
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer, &clip);
        if (SDL_RectEmpty(&clip)) {
            Vector2 out = OutputSize();
            clip = {0, 0, (int)out.x, (int)out.y};
        }
        bool inside = covered.w >= 1 && covered.h >= 1 && covered.x >= clip.x && covered.y >= clip.y &&
                      covered.x + covered.w <= clip.x + clip.w && covered.y + covered.h <= clip.y + clip.h;
        if (!inside) return false;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b), 255);
        SDL_RenderFillRectF(renderer, &dst);
        return true;
    }

    // A quad held back, and its texture as uploaded then (null: its picture
    // was still being decoded).
    struct HeldQuad {
        DrawQuad quad;
        SDL_Texture* uploaded;
    };

    static bool NeedsUpload(const Texture2D& tex) { return !tex.backendTexture || tex.backendStale; }

    bool Holds(const Texture2D& tex) const {
        for (const HeldQuad& h : held)
            if ((h.quad.texture ? h.quad.texture : white.get()) == &tex) return true;
        return false;
    }

    void DrawHeld() {
        if (held.empty()) return;
        std::vector<HeldQuad> quads = std::move(held);
        held.clear();
        for (const HeldQuad& h : quads) DrawNow(h.quad, h.uploaded);
    }

    SDL_Texture* MakeTexture(Texture2D& tex) {
        auto* t = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, tex.width(), tex.height());
        if (!t) {
            Debug::LogError(std::string("texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(t, scaleMode);
        tex.backendTexture = t;
        return t;
    }

    void SetTarget(SDL_Texture* target) {
        DrawHeld();
        SDL_SetRenderTarget(renderer, target);
        view = RenderView{};
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    SDL_Texture* Upload(Texture2D& tex) {
        auto* t = static_cast<SDL_Texture*>(tex.backendTexture);
        if (t && !tex.backendStale) return t;
        if (!t && !(t = MakeTexture(tex))) return nullptr;
        // A picture decoded ahead for the first frame was converted on its
        // decoding thread too (a full-screen picture is megabytes).
        PreparedUpload ready = tex.TakePreparedUpload();
        if (!ready.pixels) ready = SdlRenderDevice::PrepareUpload(tex.GetPixels(), tex.width(), tex.height());
        textures[&tex] = ready.opaque;
        SDL_UpdateTexture(t, nullptr, ready.pixels.get(), tex.width() * 4);
        tex.backendStale = false;
        return t;
    }

    SDL_Renderer* renderer;
    SDL_Surface* surface;
    bool window;
    RenderView view;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    bool software = false;   // SDL's own renderer, drawing with the CPU
    std::unique_ptr<Texture2D> white;
    std::vector<HeldQuad> held;   // in drawing order, behind a picture still being decoded
    std::unordered_map<Texture2D*, bool> textures;   // uploaded, and whether every pixel is opaque
    std::unordered_set<RenderTexture*> targets;
    SDL_Texture* capture = nullptr;
    int captureW = 0, captureH = 0;
};
}  // namespace

PreparedUpload SdlRenderDevice::PrepareUpload(const std::vector<uint8_t>& rgba, int width, int height) {
    size_t count = (size_t)width * height;
    PreparedUpload ready;
    if (width <= 0 || height <= 0 || rgba.size() < count * 4) return ready;
    // Every pixel is written: no need to clear new memory first.
    ready.pixels = MallocBytes(static_cast<uint8_t*>(std::malloc(count * 4)));
    if (ready.pixels) ready.opaque = PrepareRow(rgba.data(), count, ready.pixels.get()) == 255;
    return ready;
}

// ARGB8888 on a little-endian machine is B, G, R, A in memory: each pixel's
// red and blue change places. A whole pixel at a time, so the compiler can do
// several at once.
static_assert(std::endian::native == std::endian::little);
uint8_t SdlRenderDevice::PrepareRow(const uint8_t* rgba, size_t count, uint8_t* out) {
    uint32_t allAlpha = 0xff000000u;
    for (size_t i = 0; i < count; ++i) {
        uint32_t p;
        std::memcpy(&p, rgba + i * 4, 4);
        allAlpha &= p;
        p = (p & 0xff00ff00u) | (p >> 16 & 0xffu) | (p & 0xffu) << 16;
        std::memcpy(out + i * 4, &p, 4);
    }
    return (uint8_t)(allAlpha >> 24);
}

std::unique_ptr<RenderDevice> SdlRenderDevice::CreateSoftware(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kTextureFormat);
    if (!surface) {
        Debug::LogError(std::string("screen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Debug::LogError(std::string("software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<Device>(renderer, surface, false);
}

std::unique_ptr<RenderDevice> SdlRenderDevice::CreateForWindow(void* sdlRenderer) {
    if (!sdlRenderer) return nullptr;
    return std::make_unique<Device>(static_cast<SDL_Renderer*>(sdlRenderer), nullptr, true);
}
