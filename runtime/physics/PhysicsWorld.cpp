#include "runtime/physics/PhysicsWorld.h"

#include "runtime/backend/Backend.h"
#include "runtime/core/GameObject.h"
#include "runtime/physics/Collider2D.h"

namespace {
// Nearest the camera (lowest z) first, then the most recently switched on.
bool Wins(Collider2D* a, Collider2D* b) {
    float za = a->transform()->position().z, zb = b->transform()->position().z;
    if (za != zb) return za < zb;
    return a->enabledSeq > b->enabledSeq;
}
}  // namespace

// Never destroyed: components may leave the world while the program exits.
PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* world = Backend::MakePhysicsWorld().release();
    return *world;
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    if (Enter(c)) c->enabledSeq = ++enableCounter;
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 p) {
    SyncTransforms();
    Collider2D* best = nullptr;
    for (Collider2D* c : CollidersAt(p))
        if (c->isActiveAndEnabled() && (!best || Wins(c, best))) best = c;
    return best;
}
