#pragma once
// The board of the game scene with the physics step installed, and ways to
// find the clear effects' objects by the resources they were made from.
//
//   Bursts() / Popups() / Praises()   the live effect objects (inactive ones included)
//   BurstsAt(p)                       the bursts standing on p (x and y; bursts are flat)
//   RendererOf(go) / BodyOf(go)       the effect object's sprite renderer and rigid body
//   SpriteOf(go)                      the sprite it shows
//   Asset(path)                       a sprite by resource path, e.g. "Sprites/score_10"
//   EffectFrames(limit)               frames an effect routine runs, its first frame
//                                     included, before its effect time passes `limit`
//   EffectSettings(go)                every component's settings as a state dump writes them
//   EffectFrameOf(go, older)          the effect object in one frame as the player sees it and
//                                     the physics moves it; whether it draws after `older`
#include <string>
#include <vector>

#include "../board/BoardScene.h"
#include "runtime/core/Math.h"

class GameObject;
class Rigidbody2D;
class Sprite;
class SpriteRenderer;

std::vector<GameObject*> EffectObjects(const std::string& resourceName);
int BurstsAt(Vector3 p);
SpriteRenderer* EffectRenderer(GameObject* go);
Rigidbody2D* EffectBody(GameObject* go);
Sprite* EffectSprite(GameObject* go);
Sprite* SpriteAsset(const std::string& path);
int EffectFrames(float limit);
std::string EffectSettings(GameObject* go);

struct EffectFrame {
    Vector3 position, localScale;
    float rotation;
    Vector2 velocity;
    Sprite* sprite;
    Color color;
    int sortingOrder;
    bool visible, active, drawnAfterOlderSprites;
    std::string settings;
    bool operator==(const EffectFrame&) const = default;
};
EffectFrame EffectFrameOf(GameObject* go, const SpriteRenderer* older);

class EffectsScene : public BoardScene {
protected:
    void SetUp() override;

    static std::vector<GameObject*> Bursts() { return EffectObjects("CandyBaoZha"); }
    static std::vector<GameObject*> Popups() { return EffectObjects("df"); }
    static std::vector<GameObject*> Praises() { return EffectObjects("jili"); }
};
