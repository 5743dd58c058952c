/*
 * Holds the body's settings and passes motion calls to the physics world, which it joins on enable
 * and leaves on disable.
 */
#include "runtime/physics/Rigidbody2D.h"

#include "runtime/core/Fields.h"
#include "runtime/physics/PhysicsWorld.h"

REGISTER_COMPONENT(Rigidbody2D)

Rigidbody2D::~Rigidbody2D() { PhysicsWorld::Get().RemoveBody(this); }

// Asked of the world each time; no copy is kept here.
Vector2 Rigidbody2D::velocity() const { return PhysicsWorld::Get().Velocity(this); }
void Rigidbody2D::SetVelocity(Vector2 v) { PhysicsWorld::Get().SetVelocity(this, v); }
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) { PhysicsWorld::Get().AddForce(this, force, mode); }

void Rigidbody2D::Describe(Fields& f) {
    f("mass", mass);
    f("gravityScale", gravityScale);
    f("isKinematic", isKinematic);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().RemoveBody(this); }
// May follow OnDisable, so RemoveBody has to accept a body already gone.
void Rigidbody2D::OnDestroy() { PhysicsWorld::Get().RemoveBody(this); }
