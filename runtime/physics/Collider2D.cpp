/*
 * Enters and leaves the physics world with the component's lifecycle, and answers bounds and point
 * tests directly from the transform and Shape(), without asking that world.
 */
#include "runtime/physics/Collider2D.h"

#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/physics/PhysicsWorld.h"

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}

// OnDisable, OnDestroy and this may all remove the same collider, so removal has to accept one
// that is already out.
Collider2D::~Collider2D() { PhysicsWorld::Get().RemoveCollider(this); }

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(this); }
void Collider2D::OnDisable() { PhysicsWorld::Get().RemoveCollider(this); }
void Collider2D::OnDestroy() { PhysicsWorld::Get().RemoveCollider(this); }

// Read from the transform, switched on or not: game code sizes cells by
// colliders it has already switched off.
Bounds Collider2D::bounds() const {
    Transform* t = transform();
    float degrees = t->rotation();
    ColliderShape s = Shape();
    Vector2 axis = Rotate({1, 0}, degrees);
    float c = std::fabs(axis.x), sn = std::fabs(axis.y);
    // Half extents of the upright box around the turned one: half size (2, 1) at 90 degrees
    // becomes (1, 2).
    Vector2 half{c * s.halfSize.x + sn * s.halfSize.y, sn * s.halfSize.x + c * s.halfSize.y};
    return {t->position().xy() + Rotate(s.center, degrees), half * 2};
}

bool Collider2D::OverlapPoint(Vector2 world) const {
    if (!isActiveAndEnabled()) return false;
    Transform* t = transform();
    ColliderShape s = Shape();
    // Turns the point back into the object's frame before subtracting the centre, because the
    // centre is given before rotation.
    Vector2 local = Rotate(world - t->position().xy(), -t->rotation()) - s.center;
    return std::fabs(local.x) <= s.halfSize.x && std::fabs(local.y) <= s.halfSize.y;
}
