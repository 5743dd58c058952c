/*
 * Finds the copies made from an effect resource by scanning the world for their names, and reads
 * their state for the tests to compare. The burst count rests on that name search, and a frame
 * snapshot combines transform, body and renderer values with a text dump of the component
 * settings. Nothing is cached, so each call reflects the world at that moment.
 */
#include "EffectsScene.h"

#include <cmath>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr float kAnimTime = 1.1f;   // the board's setting in the game scene

class DumpRefs : public FieldContext {
public:
    nlohmann::json SaveRef(Object* target) override { return SceneLoader::RefToJson(target); }
    Object* LoadRef(const nlohmann::json&) override { return nullptr; }
};
}  // namespace

// Runs each component's own Describe in save mode and dumps the results in component order, so two
// objects give equal text only if their components also come in the same order. Children are not
// included.
std::string EffectSettings(GameObject* go) {
    DumpRefs ctx;
    nlohmann::json all = nlohmann::json::array();
    for (auto& c : go->Components()) {
        nlohmann::json fields = nlohmann::json::object();
        Fields f(Fields::Mode::Save, fields, &ctx);
        c->Describe(f);
        all.push_back({{"type", c->TypeName()}, {"enabled", c->enabled()}, {"fields", fields}});
    }
    return all.dump();
}

// Needs a sprite renderer on `go` or below it and a rigid body on `go` itself; neither is checked
// for null.
EffectFrame EffectFrameOf(GameObject* go, const SpriteRenderer* older) {
    SpriteRenderer* sr = EffectRenderer(go);
    Transform* t = go->transform();
    return {t->position(), t->localScale, t->localRotation, EffectBody(go)->velocity(), sr->sprite.get(), sr->color,
            sr->sortingOrder, sr->isVisible(), go->activeInHierarchy(), sr->creationOrder() > older->creationOrder(),
            EffectSettings(go)};
}

std::vector<GameObject*> EffectObjects(const std::string& resourceName) {
    std::vector<GameObject*> found;
    const std::string name = resourceName + "(Clone)";
    World::ForEachObject([&](GameObject* g) {
        if (g->name == name) found.push_back(g);
    });
    return found;
}

// A burst starts on the centre of the cell it replaces, so the cell's position finds it.
int BurstsAt(Vector3 p) {
    int n = 0;
    for (GameObject* b : EffectObjects("CandyBaoZha")) {
        Vector3 q = b->transform()->position();
        // Counts only until the burst drifts 1e-4 on either axis, so ask before physics moves it.
        n += std::fabs(q.x - p.x) < 1e-4f && std::fabs(q.y - p.y) < 1e-4f;
    }
    return n;
}

SpriteRenderer* EffectRenderer(GameObject* go) { return go->GetComponentInChildren<SpriteRenderer>(true); }
Rigidbody2D* EffectBody(GameObject* go) { return go->GetComponent<Rigidbody2D>(); }
Sprite* EffectSprite(GameObject* go) { return EffectRenderer(go)->sprite.get(); }
Sprite* SpriteAsset(const std::string& path) { return Resources::Load<Sprite>(path); }

// The effect time grows by frame time / animTime after each frame; the routine
// ends in the frame where it first passes the limit.
int EffectFrames(float limit) {
    float t = 0;
    int frames = 0;
    // With limit 0.75 each step adds 1/66: 49 steps give about 0.742, the 50th passes, so the
    // result is 50.
    while (!(t > limit)) {
        t += (float)kFrame / kAnimTime;
        ++frames;
    }
    return frames;
}

void EffectsScene::SetUp() {
    BoardScene::SetUp();
    Physics2D::Install();
    Physics2D::SetGravity({0, -9.81f});
}
