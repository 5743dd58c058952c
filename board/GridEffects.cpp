// The clear effects of the board: bursts of the cleared cells, the rising
// score popup and the praise. They work on their own objects and never touch
// the board's state; each routine belongs to the board, so only the board
// going away stops them.
#include <algorithm>

#include "board/Defen.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "board/Jili.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"
#include "prefs/PrefsKeys.h"
#include "runtime/prefs/PlayerPrefs.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
constexpr float kBurstMass = 2.4f, kBurstGravityScale = 3.4f;
constexpr int kBurstPushMin = 6, kBurstPushMax = 10;   // sideways, inclusive
constexpr int kBurstLiftMin = 3, kBurstLiftMax = 6;    // upward, added to kBurstBaseLift
constexpr float kBurstBaseLift = 17;
constexpr float kBurstGrowth = 0.045f;                 // once, as the piece bursts out
constexpr float kBurstSpinPerFrame = 5;                // degrees, against the side it flies to
constexpr float kBurstEarlyShrink = 0.00175f, kBurstLateShrink = 0.00278f;
constexpr float kBurstShrinkSwitch = 0.4f, kBurstEnd = 0.75f;

constexpr float kPopupMass = 1.5f, kPopupGravityScale = 1.6f, kPopupLift = 8;
constexpr float kPopupFade = 0.01f, kPopupEnd = 0.5f;
constexpr float kPraiseMass = 1.6f, kPraiseGravityScale = 1.7f, kPraiseLift = 11;
constexpr float kPraiseFade = 0.02f, kPraiseEnd = 1.3f;
constexpr float kPraiseDelay = 1;   // seconds after the popup
constexpr int kMinLinesForPraise = 2;

Rigidbody2D* BodyOf(GameObject* go) {
    Rigidbody2D* body = go->GetComponent<Rigidbody2D>();
    return body ? body : go->AddComponent<Rigidbody2D>();
}

void Throw(GameObject* go, float mass, float gravityScale, Vector2 impulse) {
    Rigidbody2D* body = BodyOf(go);
    body->mass = mass;
    body->gravityScale = gravityScale;
    body->AddForce(impulse, ForceMode2D::Impulse);
}

// The praise is still inactive when its sprite is chosen, hence includeInactive.
SpriteRenderer* RendererOf(GameObject* go) { return go->GetComponentInChildren<SpriteRenderer>(true); }

// A null sprite leaves the resource's own one.
void SetSpriteIfAny(GameObject* go, Sprite* sprite) {
    if (!sprite) return;
    if (SpriteRenderer* sr = RendererOf(go)) sr->sprite = sprite;
}

// Lowers the alpha of the sprite by `step` each frame and ends the object
// once the effect time passes `lifetime`.
Routine Fade(Ref<GameObject> target, float step, float lifetime, float animTime) {
    float t = 0;
    while (target) {
        if (SpriteRenderer* sr = RendererOf(target)) sr->color.a -= step;
        co_await EndOfFrame();
        if (!target) co_return;
        t += Time::deltaTime() / animTime;
        if (t > lifetime) {
            // The next clear's popup (or praise) takes this one back, as the
            // bursts are taken back: a sprite, a body and its sprite choices.
            Recycle(target.get());
            co_return;
        }
    }
}
}  // namespace

GameObject* Grid::BurstTemplate() {
    if (!burstTemplate || burstTemplatePath != burstResource) {
        burstTemplate = Resources::Load<GameObject>(burstResource);
        burstTemplatePath = burstResource;
    }
    return burstTemplate.get();
}

Routine Grid::DoBaozha(Ref<GridPiece> currGridPiece) {
    if (!currGridPiece) co_return;
    Vector3 at = currGridPiece->transform()->position();
    SpriteRenderer* block = currGridPiece->graphicWhenFilled;
    Sprite* blockSprite = block ? block->sprite.get() : nullptr;   // the burst shows the cell's block
    // The cell's copy is shown for this one frame; the next clear of the
    // same cell takes it back (see Recycle).
    Recycle(currGridPiece->gameObject());
    GameObject* burstCopied = BurstTemplate();
    if (!burstCopied) co_return;
    Ref<GameObject> burst = Instantiate(burstCopied, at);
    SetSpriteIfAny(burst, blockSprite);

    // The side comes from one generator, push then lift from the other.
    int side = r.Next(0, 2) == 0 ? -1 : 1;
    int push = rd.Next(kBurstPushMin, kBurstPushMax + 1);
    int lift = rd.Next(kBurstLiftMin, kBurstLiftMax + 1);
    Throw(burst, kBurstMass, kBurstGravityScale, {(float)(side * push), lift + kBurstBaseLift});

    float t = 0;
    Transform* tr = burst->transform();
    tr->localScale = {tr->localScale.x + kBurstGrowth, tr->localScale.y + kBurstGrowth, 0};
    while (burst) {
        tr = burst->transform();
        tr->localRotation += -side * kBurstSpinPerFrame;
        // The shrink is per frame and goes on while the game is paused (time
        // scale 0, so t stands still); held at zero, a long pause cannot turn
        // the piece inside out and grow it mirrored.
        float shrink = t <= kBurstShrinkSwitch ? kBurstEarlyShrink : kBurstLateShrink;
        tr->localScale = {std::max(0.0f, tr->localScale.x - shrink), std::max(0.0f, tr->localScale.y - shrink), 0};
        co_await EndOfFrame();
        t += Time::deltaTime() / animTime;
        if (t > kBurstEnd) {
            // Every clear throws new bursts: the next one takes this one
            // back instead of building a copy (a sprite and a body, nothing else).
            if (burst) Recycle(burst.get());
            co_return;
        }
    }
}

Routine Grid::Defenxialuo(int xiaochuCount) {
    GameObject* popupTemplate = Resources::Load<GameObject>(scorePopupResource);
    if (!popupTemplate) co_return;
    Ref<GameObject> popup = Instantiate(popupTemplate);
    Defen* defen = popup->GetComponent<Defen>();

    Ref<GameObject> praise;
    Jili* jili = nullptr;
    if (xiaochuCount >= kMinLinesForPraise) {
        if (GameObject* praiseTemplate = Resources::Load<GameObject>(praiseResource)) {
            praise = Instantiate(praiseTemplate, Vector3::zero());
            praise->SetActive(false);
            jili = praise->GetComponent<Jili>();
        }
    }

    if (defen) SetSpriteIfAny(popup, defen->ScoreSpriteFor(xiaochuCount));
    if (jili) SetSpriteIfAny(praise, jili->PraiseSpriteFor(xiaochuCount));

    popup->transform()->SetPosition({PrefsKeys::lastDropX.Get(), PrefsKeys::lastDropY.Get(), 0});
    Throw(popup, kPopupMass, kPopupGravityScale, {0, kPopupLift});
    StartCoroutine(YanseJianDan(popup));

    co_await WaitForSeconds(kPraiseDelay);
    if (!praise) co_return;
    praise->SetActive(true);
    Throw(praise, kPraiseMass, kPraiseGravityScale, {0, kPraiseLift});
    StartCoroutine(YanseJianDanJl(praise));
}

Routine Grid::YanseJianDan(Ref<GameObject> df) { return Fade(df, kPopupFade, kPopupEnd, animTime); }

Routine Grid::YanseJianDanJl(Ref<GameObject> df) { return Fade(df, kPraiseFade, kPraiseEnd, animTime); }
