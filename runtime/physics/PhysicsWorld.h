#pragma once
// PhysicsWorld: the one world behind Physics2D, Collider2D and Rigidbody2D,
// made by the backend (Backend::MakePhysicsWorld: Box2D, runtime/backend/box2d).
// Private to runtime/physics (and its tests and benchmark); game code uses
// the component and Physics2D headers.
//   Get()                              the world (made on first use, kept to the end of the program)
//   AddCollider / RemoveCollider       a collider enters or leaves the world (on enable / disable)
//   AddBody / RemoveBody               the same for a rigid body
//   SyncTransforms()                   moves fixed colliders and bodies to their objects, rebuilds changed shapes
//   Step(seconds)                      sync, integrate, write bodies back to their transforms
//   OverlapPoint(p)                    the winner among the colliders containing p (Physics2D.h
//                                      gives the rule; it is this file's, not the backend's)
//   Velocity / SetVelocity / AddForce  on a body that is in the world; ignored otherwise
//   Mass(body)                         the mass the backend uses (0 for kinematic or absent bodies)
//   Gravity / SetGravity
//
// A backend implements the world's side: Enter / Leave for colliders, the
// bodies, the step, and CollidersAt(p), every collider whose shape holds p.
#include <cstdint>
#include <vector>

#include "runtime/core/Math.h"

class Collider2D;
class Rigidbody2D;
enum class ForceMode2D;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    virtual ~PhysicsWorld() = default;

    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c) { Leave(c); }
    virtual void AddBody(Rigidbody2D* rb) = 0;
    virtual void RemoveBody(Rigidbody2D* rb) = 0;

    virtual void SyncTransforms() = 0;
    virtual void Step(float seconds) = 0;
    Collider2D* OverlapPoint(Vector2 p);

    virtual Vector2 Velocity(const Rigidbody2D* rb) = 0;
    virtual void SetVelocity(Rigidbody2D* rb, Vector2 v) = 0;
    virtual void AddForce(Rigidbody2D* rb, Vector2 force, ForceMode2D mode) = 0;
    virtual float Mass(Rigidbody2D* rb) = 0;

    virtual Vector2 Gravity() const = 0;
    virtual void SetGravity(Vector2 g) = 0;

protected:
    // False when the collider is in the world already.
    virtual bool Enter(Collider2D* c) = 0;
    virtual void Leave(Collider2D* c) = 0;
    // After SyncTransforms: every collider in the world whose shape contains p, in any order.
    virtual std::vector<Collider2D*> CollidersAt(Vector2 p) = 0;

private:
    uint64_t enableCounter = 0;
};
