#pragma once
// Box2dPhysicsWorld: the PhysicsWorld on Box2D, for every backend. Nothing
// collides with anything (every fixture's filter matches nothing); bodies are
// only moved by impulses, forces and gravity, in steps of at most 1/60 s.
#include <memory>

#include "runtime/physics/PhysicsWorld.h"

class Box2dPhysicsWorld final : public PhysicsWorld {
public:
    Box2dPhysicsWorld();
    ~Box2dPhysicsWorld() override;

    void AddBody(Rigidbody2D* rb) override;
    void RemoveBody(Rigidbody2D* rb) override;
    void SyncTransforms() override;
    void Step(float seconds) override;
    Vector2 Velocity(const Rigidbody2D* rb) override;
    void SetVelocity(Rigidbody2D* rb, Vector2 v) override;
    void AddForce(Rigidbody2D* rb, Vector2 force, ForceMode2D mode) override;
    float Mass(Rigidbody2D* rb) override;
    Vector2 Gravity() const override;
    void SetGravity(Vector2 g) override;

protected:
    bool Enter(Collider2D* c) override;
    void Leave(Collider2D* c) override;
    std::vector<Collider2D*> CollidersAt(Vector2 p) override;

private:
    struct State;
    std::unique_ptr<State> s;
};
