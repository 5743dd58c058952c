#include "EffectsScene.h"

#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/World.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr float kAnimTime = 1.1f;   // the board's setting in the game scene
}

std::vector<GameObject*> EffectObjects(const std::string& resourceName) {
    std::vector<GameObject*> found;
    const std::string name = resourceName + "(Clone)";
    World::ForEachObject([&](GameObject* g) {
        if (g->name == name) found.push_back(g);
    });
    return found;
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

void EffectsScene::FillRow(int r) {
    for (int c = 0; c < grid().columnsCount; ++c) cell(r, c).SetFilled(true);
}

void EffectsScene::FillColumn(int c) {
    for (int r = 0; r < grid().rowsCount; ++r) cell(r, c).SetFilled(true);
}
