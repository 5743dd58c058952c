#pragma once
// PhysicsWorld: the one Box2D world behind Physics2D, Collider2D and
// Rigidbody2D. Private to runtime/physics (and its tests and benchmark);
// game code uses the component and Physics2D headers.
//   Get()                              the world (made on first use, kept to the end of the program)
//   AddCollider / RemoveCollider       a collider enters or leaves the world (on enable / disable)
//   AddBody / RemoveBody               the same for a rigid body
//   SyncTransforms()                   moves fixed colliders and bodies to their objects, rebuilds changed shapes
//   Step(seconds)                      sync, integrate, write bodies back to their transforms
//   OverlapPoint(p)                    see Physics2D.h for the rule when several contain p
//   Velocity / SetVelocity / AddForce  on a body that is in the world; ignored otherwise
//   Mass(body)                         the mass Box2D uses (0 for kinematic or absent bodies)
//   Gravity / SetGravity
//
// Only PhysicsWorld.cpp includes Box2D: a build for a platform without it
// replaces that one file.
#include <memory>

#include "runtime/core/Math.h"

class Collider2D;
class Rigidbody2D;
enum class ForceMode2D;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);

    void SyncTransforms();
    void Step(float seconds);
    Collider2D* OverlapPoint(Vector2 p);

    Vector2 Velocity(const Rigidbody2D* rb);
    void SetVelocity(Rigidbody2D* rb, Vector2 v);
    void AddForce(Rigidbody2D* rb, Vector2 force, ForceMode2D mode);
    float Mass(Rigidbody2D* rb);

    Vector2 Gravity() const;
    void SetGravity(Vector2 g);

private:
    PhysicsWorld();
    ~PhysicsWorld();
    struct State;
    std::unique_ptr<State> s;
};
