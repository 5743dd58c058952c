/*
 * Keeps a list of enabled canvases and derives from it the roots to draw, their order and their
 * scale. OnEnable and OnDisable maintain the list, RootCanvasesInDrawOrder filters and sorts it,
 * and CollectGraphics then flattens one root's hierarchy into a drawing list.
 */
#include "runtime/ui/Canvas.h"

#include <algorithm>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Screen.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Graphic.h"

REGISTER_COMPONENT(Canvas)

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
void Forget(Canvas* c) {
    auto& v = Enabled();
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
}

// Depth first, an object's own graphics ahead of its children's, so children land on top. Alpha
// and blocks are passed by value, so a group affects its subtree but not its siblings: 0.5 inside
// 0.5 gives 0.25, and once blocks is false nothing below can restore it.
void Collect(const GameObject* go, float alpha, bool blocks, std::vector<CanvasGraphic>& out) {
    if (!go->activeInHierarchy()) return;
    if (auto* group = CanvasGroup::AnyExist() ? go->GetComponent<CanvasGroup>() : nullptr; group && group->enabled()) {
        alpha *= group->alpha;
        blocks = blocks && group->blocksRaycasts;
    }
    for (auto& c : go->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back({g, alpha, blocks});
    for (Transform* child : go->transform()->Children()) Collect(child->gameObject(), alpha, blocks, out);
}
}  // namespace

// The list holds raw pointers, so a destroyed canvas must leave it; forgetting one already gone is
// harmless.
Canvas::~Canvas() { Forget(this); }

void Canvas::Describe(Fields& f) {
    f("sortingOrder", sortingOrder);
    f("referenceResolution", referenceResolution);
    f("worldCamera", worldCamera);
}

void Canvas::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}
void Canvas::OnDisable() { Forget(this); }

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // On a 1080 x 2400 screen with a 720 x 1280 reference this is min(1.5, 1.875) = 1.5, and
    // canvasSize gives 720 x 1600.
    return std::min(Screen::width() / referenceResolution.x, Screen::height() / referenceResolution.y);
}

Vector2 Canvas::canvasSize() const {
    float s = scaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

bool Canvas::isRootCanvas() const {
    // A disabled canvas above still counts, so this one stays nested.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::CollectGraphics(std::vector<CanvasGraphic>& out) const { Collect(gameObject(), 1, true, out); }

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(const Camera* camera) {
    std::vector<Canvas*> roots;
    for (Canvas* c : Enabled())
        if (c->isRootCanvas() && c->worldCamera.get() == camera) roots.push_back(c);
    std::sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // Creation order settles ties because std::sort is not stable and re-enabling a canvas
        // moves it to the list's end.
        return a->creationOrder() < b->creationOrder();
    });
    return roots;
}

RectFrame Canvas::ScreenFrame(float scale) {
    if (scale <= 0) scale = 1;
    RectFrame f;
    f.toScreen = Affine2::Scale({scale, scale});
    f.size = {Screen::width() / scale, Screen::height() / scale};
    return f;
}
