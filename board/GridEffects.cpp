// The clear effects of the board: bursts of the cleared cells, the rising
// score popup and the praise. They work on their own objects and never touch
// the board's state; each routine belongs to the board.
#include "board/Defen.h"
#include "board/Grid.h"
#include "board/GridPiece.h"
#include "board/Jili.h"
#include "core/GameObject.h"
#include "core/Resources.h"
#include "core/Time.h"
#include "core/Transform.h"
#include "core/World.h"
#include "physics/Rigidbody2D.h"
#include "prefs/PlayerPrefs.h"
#include "render/SpriteRenderer.h"

namespace {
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

void SetSprite(GameObject* go, Sprite* sprite) {
    if (SpriteRenderer* sr = go->GetComponentInChildren<SpriteRenderer>()) sr->sprite = sprite;
}

// Lowers the alpha of the sprite by `step` each frame and destroys the
// object once the effect time passes `lifetime`.
Routine Fade(Ref<GameObject> target, float step, float lifetime, float animTime) {
    float t = 0;
    while (true) {
        if (!target) co_return;
        if (SpriteRenderer* sr = target->GetComponentInChildren<SpriteRenderer>()) sr->color.a -= step;
        co_await EndOfFrame();
        if (!target) co_return;
        t += Time::deltaTime() / animTime;
        if (t > lifetime) {
            Destroy(target.get());
            co_return;
        }
    }
}
}  // namespace

Routine Grid::DoBaozha(Ref<GridPiece> currGridPiece) {
    if (!currGridPiece) co_return;
    Vector3 at = currGridPiece->transform()->position();
    Sprite* blockSprite = currGridPiece->graphicWhenFilled ? currGridPiece->graphicWhenFilled->sprite.get() : nullptr;
    Destroy(currGridPiece->gameObject());
    GameObject* burstTemplate = Resources::Load<GameObject>(burstResource);
    if (!burstTemplate) co_return;
    Ref<GameObject> burst = Instantiate(burstTemplate, at);
    SetSprite(burst, blockSprite);
    int side = r.Next(0, 2) == 0 ? -1 : 1;
    int push = rd.Next(6, 11);
    int lift = rd.Next(3, 7);
    Throw(burst, 2.4f, 3.4f, Vector2((float)(side * push), (float)(lift + 17)));
    float t = 0;
    Transform* tr = burst->transform();
    tr->localScale = {tr->localScale.x + 0.045f, tr->localScale.y + 0.045f, 0};
    while (true) {
        if (!burst) co_return;
        tr = burst->transform();
        tr->localRotation += -side * 5.0f;
        float shrink = t <= 0.4f ? 0.00175f : 0.00278f;
        tr->localScale = {tr->localScale.x - shrink, tr->localScale.y - shrink, 0};
        co_await EndOfFrame();
        t += Time::deltaTime() / animTime;
        if (t > 0.75f) {
            if (burst) Destroy(burst.get());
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
    GameObject* praiseTemplate = xiaochuCount >= 2 ? Resources::Load<GameObject>(praiseResource) : nullptr;
    if (praiseTemplate) {
        praise = Instantiate(praiseTemplate, Vector3::zero());
        praise->SetActive(false);
        jili = praise->GetComponent<Jili>();
    }
    if (defen) {
        Sprite* scores[] = {nullptr, defen->add10Score, defen->add20Score, defen->add30Score, defen->add40Score};
        if (xiaochuCount >= 1 && xiaochuCount <= 4) SetSprite(popup, scores[xiaochuCount]);
    }
    if (jili && xiaochuCount >= 2 && xiaochuCount <= 4) {
        Sprite* praises[] = {nullptr, nullptr, jili->nice, jili->great, jili->perfect};
        SetSprite(praise, praises[xiaochuCount]);
    }
    popup->transform()->SetPosition({PlayerPrefs::GetFloat("defenX", 0), PlayerPrefs::GetFloat("defenY", 0), 0});
    Throw(popup, 1.5f, 1.6f, {0, 8});
    StartCoroutine(YanseJianDan(popup));
    co_await WaitForSeconds(1.0f);
    if (praise) {
        praise->SetActive(true);
        Throw(praise, 1.6f, 1.7f, {0, 11});
        StartCoroutine(YanseJianDanJl(praise));
    }
}

Routine Grid::YanseJianDan(Ref<GameObject> df) { return Fade(df, 0.01f, 0.5f, animTime); }

Routine Grid::YanseJianDanJl(Ref<GameObject> df) { return Fade(df, 0.02f, 1.3f, animTime); }
