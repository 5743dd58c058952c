/*
 * Keeps one list of the enabled cameras and answers from it which camera is main, which draw over
 * it and which render into a target of their own. OnEnable and OnDisable maintain that list, and
 * Awake makes the own target when a size is set. The conversions between pixels and world build on
 * pixelSize() and viewHalfHeight() through unitsPerPixel(); nothing is cached, so a new target or
 * window size counts from the next call.
 */
#include "runtime/render/Camera.h"

#include <algorithm>

#include "runtime/core/Fields.h"
#include "runtime/core/Transform.h"
#include "runtime/render/RenderTexture.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Screen.h"

REGISTER_COMPONENT(Camera)

namespace {
// Enabled cameras in the order they were enabled: main() is the first marked main.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
void Forget(Camera* c) {
    auto& v = Enabled();
    // A camera not in the list changes nothing, so being disabled first and destroyed later is
    // fine.
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}
}

Camera::Camera() = default;

// The target goes before the camera is forgotten: ForgetTarget may ask the device.
Camera::~Camera() {
    Forget(this);
    ownTarget.reset();
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->isMain) return c;
    return nullptr;
}

std::vector<Camera*> Camera::Overlays() {
    std::vector<Camera*> out;
    for (Camera* c : Enabled())
        if (!c->isMain && !c->targetTexture) out.push_back(c);
    // Stable, so equal depths keep the order of enabling: depths 2, 1, 2 come out as the second,
    // the first, the third.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::Describe(Fields& f) {
    f("orthographicSize", orthographicSize);
    f("designAspect", designAspect);
    f("backgroundColor", backgroundColor);
    f("isMain", isMain);
    f("depth", depth);
    f("nearClipPlane", nearClipPlane);
    f("targetWidth", targetWidth);
    f("targetHeight", targetHeight);
    f("drawsWorld", drawsWorld);
    f("drawsScreenCanvases", drawsScreenCanvases);
}

void Camera::Awake() {
    // Both sizes must be positive; otherwise a targetTexture set elsewhere is kept.
    if (targetWidth <= 0 || targetHeight <= 0) return;
    ownTarget = std::make_unique<RenderTexture>(targetWidth, targetHeight);
    targetTexture = ownTarget.get();
}

std::vector<Camera*> Camera::WithOwnTargets() {
    std::vector<Camera*> cameras;
    // A camera pointed at another texture since Awake is left out, though it still owns its
    // target.
    for (Camera* c : Enabled())
        if (c->ownTarget && c->targetTexture == c->ownTarget.get()) cameras.push_back(c);
    return cameras;
}

void Camera::OnEnable() {
    // A second entry would put the camera into Overlays() twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

Vector2 Camera::pixelSize() const {
    if (targetTexture) return {(float)targetTexture->width(), (float)targetTexture->height()};
    return {(float)Screen::width(), (float)Screen::height()};
}

float Camera::viewHalfHeight() const {
    Vector2 px = pixelSize();
    if (px.x <= 0 || px.y <= 0 || designAspect <= 0) return orthographicSize;
    float aspect = px.x / px.y;
    // Keeps the half width at orthographicSize * designAspect. With 6.4 and 0.5625 on 1080 x 2400,
    // the aspect is 0.45 and the result 8, so the half width stays 8 * 0.45 = 3.6.
    return aspect < designAspect ? orthographicSize * designAspect / aspect : orthographicSize;
}

float Camera::unitsPerPixel() const {
    float h = pixelSize().y;
    return h > 0 ? 2 * viewHalfHeight() / h : 0;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 px = pixelSize();
    float upp = unitsPerPixel();
    Vector3 eye = transform()->position();
    return {eye.x + (screen.x - px.x / 2) * upp, eye.y + (screen.y - px.y / 2) * upp, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 px = pixelSize();
    float upp = unitsPerPixel();
    Vector3 eye = transform()->position();
    // Without a scale there is nothing to divide by, so every point lands in the middle.
    if (upp <= 0) return {px.x / 2, px.y / 2, world.z - eye.z};
    return {(world.x - eye.x) / upp + px.x / 2, (world.y - eye.y) / upp + px.y / 2, world.z - eye.z};
}

void Camera::Render() { Renderer::RenderCamera(*this); }
