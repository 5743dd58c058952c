// A piece's motions: the drag that follows the finger and the glide back to
// its spawn point. Both are frame routines run by the piece, except the deal
// animation's glides, which the spawner runs.
#include "runtime/core/GameObject.h"
#include "runtime/core/Time.h"
#include "runtime/core/Transform.h"
#include "runtime/input/Input.h"
#include "pieces/Tetrimo.h"
#include "pieces/TetrimoSpawner.h"
#include "runtime/render/Camera.h"

namespace {
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, Mathf::Clamp01(t)); }
}  // namespace

Vector3 Tetrimo::SpawnScale() const {
    float factor = TetrimoSpawner::instance ? TetrimoSpawner::instance->scaleFactorOnSpawnPoint : 1.0f;
    return originalScale * factor;
}

void Tetrimo::OnDrag() {
    if (OnDragRoutine) return;
    isBeingDragged = true;
    if (OnReturnToSpawnPointRoutine) {
        StopCoroutine(OnReturnToSpawnPointRoutine);
        OnReturnToSpawnPointRoutine = Coroutine();
    }
    OnDragRoutine = StartCoroutine(DOOnDragRoutine());
}

void Tetrimo::StopDrag() {
    if (!OnDragRoutine) return;
    isBeingDragged = false;
    StopCoroutine(OnDragRoutine);
    OnDragRoutine = Coroutine();
}

// The preview is rebuilt right after every step of the motion, resting
// finger or not: a release in the next frame's input reads the blocks where
// this step left them, so the lit cells are always the cells it would fill.
Routine Tetrimo::DOOnDragRoutine() {
    const float duration = dragCatchUpTime;
    float t = 0;
    Transform* root = transform();
    Vector3 startPosition = root->position();
    Vector3 startScale = root->localScale;
    while (t <= 1 && isBeingDragged) {
        root->localScale = Lerp(startScale, originalScale, t);
        root->SetPosition(Lerp(startPosition, GetFollowMousePos(), t));
        t += Time::deltaTime() / duration;
        if (t >= 1) root->localScale = originalScale;
        showShaders();
        co_await EndOfFrame();
    }
    while (isBeingDragged) {
        root->SetPosition(GetFollowMousePos());
        showShaders();
        co_await EndOfFrame();
    }
}

Vector3 Tetrimo::GetFollowMousePos() const {
    Vector3 here = transform()->position();
    float lift = std::fabs(_centroid.y - _minAndMaxPoints[0].y) + dragLiftAboveFinger;
    Camera* camera = Camera::main();
    if (!camera) return here;
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId != followedFinger) continue;
        Vector3 p = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
        return {p.x, p.y + lift, here.z};
    }
    // No touch of the tracked finger this frame: the piece stays where it is.
    return here;
}

void Tetrimo::ReturnToSpawnPoint(float timeToReachOriginalPos) {
    if (OnReturnToSpawnPointRoutine) return;
    OnReturnToSpawnPointRoutine = StartCoroutine(DOOnReturnToSpawnPointRoutine(timeToReachOriginalPos, true));
}

Routine Tetrimo::DOOnReturnToSpawnPointRoutine(float timeToReachOriginalPos, bool animated) {
    // The deal animation runs this routine on the spawner, so it can outlive
    // the piece: `self` is checked before anything of the piece is touched.
    Ref<Tetrimo> self = this;
    const float duration = timeToReachOriginalPos;
    float t = 0;
    Vector3 startPosition = transform()->position();
    Vector3 startScale = transform()->localScale;
    Vector3 targetScale = SpawnScale();
    bool firstPass = true;
    if (!animated) t = 1;
    while (true) {
        if (!self) co_return;
        if (!(firstPass && !animated) && t > 1) {
            OnReturnToSpawnPointRoutine = Coroutine();
            co_return;
        }
        firstPass = false;
        if (isBeingDragged) co_return;
        Transform* root = transform();
        root->localScale = Lerp(startScale, targetScale, t);
        root->SetPosition(Lerp(startPosition, originalSpawnPos, t));
        t += Time::deltaTime() / duration;
        if (t >= 1) {
            root->localScale = targetScale;
            root->SetPosition(originalSpawnPos);
        }
        co_await EndOfFrame();
    }
}

void Tetrimo::MoveToSpawnPosition() { transform()->SetPosition(originalSpawnPos); }

void Tetrimo::OnDisable() {
    // A piece hidden by the tutorial comes back waiting at its spawn point,
    // whatever motion it was in.
    transform()->SetPosition(originalSpawnPos);
    transform()->localScale = SpawnScale();
}
