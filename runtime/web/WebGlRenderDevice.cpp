// The browser's RenderDevice: WebGL 1 through emscripten's GLES2 headers.
#include "runtime/web/WebGlRenderDevice.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>
#include <unordered_set>

#include "runtime/core/Log.h"
#include "runtime/render/RenderTexture.h"
#include "runtime/render/Texture2D.h"

namespace {
// Output positions run downward from the top-left while clip space runs upward: with an
// outputSize.y of 200, y 0 maps to 1, 50 to 0.5 and 200 to -1.
const char* kVertexShader = R"(
attribute vec2 position; attribute vec2 uv; attribute vec4 tint;
uniform vec2 outputSize;
varying vec2 vUv; varying vec4 vTint;
void main() {
  vUv = uv; vTint = tint;
  gl_Position = vec4(position.x / outputSize.x * 2.0 - 1.0, 1.0 - position.y / outputSize.y * 2.0, 0.0, 1.0);
})";
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D image;
varying vec2 vUv; varying vec4 vTint;
void main() { gl_FragColor = texture2D(image, vUv) * vTint; })";

// Failure only reaches the log: the caller gets the shader name in either case.
GLuint Compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) Debug::LogError("webgl: a shader did not compile");
    return s;
}

// A framebuffer of 0 means no target has been made, as GL does not hand out 0 as a name.
struct Target {
    GLuint framebuffer = 0, texture = 0;
    int w = 0, h = 0;
};

// One of the Begin methods picks the output, SetView then places and clips what Draw puts there.
// They all go through Bind, so outW, outH and the shader's outputSize match the framebuffer in
// use. Textures and render textures are owned elsewhere: the two sets only remember which of them
// hold this device's GL objects, so each must be forgotten before it is destroyed.
class WebGlDevice final : public RenderDevice {
public:
    explicit WebGlDevice(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx) : context(ctx) {
        emscripten_webgl_make_context_current(context);
        program = glCreateProgram();
        glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
        glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
        // Attribute locations take effect at link time, so they are bound first; Draw relies on 0,
        // 1 and 2.
        glBindAttribLocation(program, 0, "position");
        glBindAttribLocation(program, 1, "uv");
        glBindAttribLocation(program, 2, "tint");
        glLinkProgram(program);
        glUseProgram(program);
        outputSizeUniform = glGetUniformLocation(program, "outputSize");
        glGenBuffers(1, &vertices);
        // The program and this buffer stay bound from here on, so Bind and Draw set uniforms and
        // vertices without binding either again.
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glEnable(GL_BLEND);
        // Alpha has its own factors so that coverage adds up on a transparent target: a 0.5 quad
        // over alpha 0 leaves 0.5, where GL_SRC_ALPHA would leave 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // A quad without a texture samples this one white pixel, so the shader's product is just
        // the tint.
        white = std::make_unique<Texture2D>(1, 1);
        white->SetPixels({255, 255, 255, 255});
        BeginScreen();
    }

    ~WebGlDevice() override {
        ForgetTexture(*white);
        // Release leaves the set alone while it is being walked, which ForgetTexture would not.
        for (Texture2D* t : textures) Release(*t);
        for (RenderTexture* t : targets) ReleaseTarget(*t);
        if (capture.framebuffer) DeleteTarget(capture);
    }

    void BeginScreen() override {
        int w = 0, h = 0;
        emscripten_webgl_get_drawing_buffer_size(context, &w, &h);
        Bind(0, w, h);
    }

    void BeginTexture(RenderTexture& target) override {
        auto* t = static_cast<Target*>(target.backendTarget);
        // The framebuffer is made on first use and kept in backendTarget until ReleaseTarget.
        if (!t) {
            t = new Target(MakeTarget(target.width(), target.height()));
            target.backendTarget = t;
            targets.insert(&target);
        }
        Bind(t->framebuffer, t->w, t->h);
    }

    void BeginCapture(int w, int h) override {
        // DeleteTarget zeroes capture, so a changed size falls through to a new target, while
        // captures of one size share the same one.
        if (capture.framebuffer && (capture.w != w || capture.h != h)) DeleteTarget(capture);
        if (!capture.framebuffer) capture = MakeTarget(w, h);
        Bind(capture.framebuffer, w, h);
    }

    Vector2 OutputSize() const override { return {(float)outW, (float)outH}; }
    bool HasWindow() const override { return true; }

    void SetView(const RenderView& v, bool clipToView) override {
        view = v;
        if (!clipToView) { glDisable(GL_SCISSOR_TEST); return; }
        int x = (int)std::lround(v.offsetX), y = (int)std::lround(v.offsetY);
        glEnable(GL_SCISSOR_TEST);
        // With outW 1000 and an offset of 100, the box starts at 100 and is 800 wide.
        glScissor(x, y, outW - 2 * x, outH - 2 * y);   // centred, so the same from either edge
    }

    void Clear(Color c) override {
        // glClear obeys the scissor box, so it goes off to clear the whole output; clipping then
        // stays off until the next SetView.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void Draw(const DrawQuad& q) override {
        Texture2D* tex = q.texture ? q.texture : white.get();
        Upload(*tex);
        float tw = (float)tex->width(), th = (float)tex->height();
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        // A srcW of 0 means the whole texture. Otherwise pixels become fractions: srcX 32 and srcW
        // 16 in a texture 64 wide give 0.5 to 0.75.
        if (q.srcW != 0) u0 = q.srcX / tw, v0 = q.srcY / th, u1 = (q.srcX + q.srcW) / tw, v1 = (q.srcY + q.srcH) / th;
        if (q.flipX) std::swap(u0, u1);
        if (q.flipY) std::swap(v0, v1);
        float rad = q.angle * 3.14159265358979f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
        // The corners go in a Z, as the triangle strip needs: its two triangles share the middle
        // two corners.
        float corners[4][2] = {{0, 0}, {q.w, 0}, {0, q.h}, {q.w, q.h}};
        float uvs[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
        float data[4 * 8];
        for (int i = 0; i < 4; ++i) {
            float dx = corners[i][0] - q.centerX, dy = corners[i][1] - q.centerY;
            // Turns each corner about the centre, which is given relative to the quad's own
            // corner. For a 10 x 10 quad with centre (5, 5) and angle 90, corner (0, 0) has dx and
            // dy of -5 and lands at (q.x + 10, q.y).
            float x = q.x + q.centerX + dx * cs - dy * sn, y = q.y + q.centerY + dx * sn + dy * cs;
            float* d = data + i * 8;
            d[0] = view.ToOutputX(x), d[1] = view.ToOutputY(y), d[2] = uvs[i][0], d[3] = uvs[i][1];
            d[4] = q.color.r, d[5] = q.color.g, d[6] = q.color.b, d[7] = q.color.a;
        }
        glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STREAM_DRAW);
        // Each vertex is 8 floats, 32 bytes: position at byte 0, uv at 8, tint at 16. This must
        // match how data is filled above.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 32, (void*)0);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 32, (void*)8);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, 32, (void*)16);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }

    // GL counts rows from the bottom; the renderer wants them from the top.
    std::vector<uint8_t> ReadPixels() override {
        std::vector<uint8_t> up((size_t)outW * outH * 4), out(up.size());
        // Reads whichever framebuffer the last Begin call bound, at that output's size.
        glReadPixels(0, 0, outW, outH, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
        size_t row = (size_t)outW * 4;
        // The screen and the targets are drawn y-down into GL's y-up space,
        // so a target's first row in memory is the picture's bottom row.
        for (int y = 0; y < outH; ++y) std::copy_n(up.data() + (size_t)(outH - 1 - y) * row, row, out.data() + y * row);
        return out;
    }

    void Present() override {}   // the browser shows the canvas when the frame's callback returns

    void ForgetTexture(Texture2D& t) override {
        Release(t);
        textures.erase(&t);
    }

    void ForgetTarget(RenderTexture& t) override {
        ReleaseTarget(t);
        targets.erase(&t);
    }

private:
    // Every change of output passes through here. The view and clipping are reset because they
    // belonged to the previous output, so SetView has to come after a Begin call.
    void Bind(GLuint framebuffer, int w, int h) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, w, h);
        glDisable(GL_SCISSOR_TEST);
        outW = w, outH = h;
        glUniform2f(outputSizeUniform, (float)w, (float)h);
        view = RenderView{};
    }

    // Leaves the new framebuffer bound; both callers follow with Bind, which sets the viewport and
    // size to match.
    static Target MakeTarget(int w, int h) {
        Target t{0, 0, w, h};
        glGenTextures(1, &t.texture);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling();
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
        return t;
    }

    static void DeleteTarget(Target& t) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.texture);
        t = Target{};
    }

    void ReleaseTarget(RenderTexture& t) {
        if (auto* target = static_cast<Target*>(t.backendTarget)) {
            DeleteTarget(*target);
            delete target;
        }
        t.backendTarget = nullptr;
    }

    static void SetSampling() {
        // WebGL 1 draws textures of any size only without mipmaps and clamped.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void Upload(Texture2D& tex) {
        // The GL name is stored in the pointer's own value, with null for none; it is not an
        // address to follow.
        GLuint id = (GLuint)(uintptr_t)tex.backendTexture;
        if (!id) {
            glGenTextures(1, &id);
            tex.backendTexture = (void*)(uintptr_t)id;
            tex.backendStale = true;
            textures.insert(&tex);
        }
        glBindTexture(GL_TEXTURE_2D, id);
        // Pixels are sent only when marked stale, so repeated draws of an unchanged texture cost
        // just the bind.
        if (!tex.backendStale) return;
        SetSampling();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tex.width(), tex.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     tex.GetPixels().data());
        tex.backendStale = false;
    }

    // Clearing the handle and marking the pixels stale lets a later Upload build the texture
    // afresh.
    static void Release(Texture2D& t) {
        GLuint id = (GLuint)(uintptr_t)t.backendTexture;
        if (id) glDeleteTextures(1, &id);
        t.backendTexture = nullptr;
        t.backendStale = true;
    }

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
    GLuint program = 0, vertices = 0;
    GLint outputSizeUniform = -1;
    int outW = 0, outH = 0;
    RenderView view;
    std::unique_ptr<Texture2D> white;
    std::unordered_set<Texture2D*> textures;
    std::unordered_set<RenderTexture*> targets;
    Target capture;
};
}  // namespace

std::unique_ptr<RenderDevice> WebGlRenderDevice::CreateForContext(intptr_t context) {
    if (!context) return nullptr;
    // The device borrows the context: its destructor frees GL objects but does not destroy the
    // context.
    return std::make_unique<WebGlDevice>((EMSCRIPTEN_WEBGL_CONTEXT_HANDLE)context);
}
