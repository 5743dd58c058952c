/*
 * Passes the static physics calls on to the single physics world and hooks its step into the frame
 * through an engine module.
 */
#include "runtime/physics/Physics2D.h"

#include "runtime/engine/Engine.h"
#include "runtime/physics/PhysicsWorld.h"

namespace {
class PhysicsModule : public EngineModule {
public:
    void PhysicsStep(float deltaTime) override { PhysicsWorld::Get().Step(deltaTime); }
};
}

void Physics2D::Install() {
    // Static because the engine keeps the pointer; a repeated call adds the same module, which
    // AddModule ignores.
    static PhysicsModule module;
    Engine::AddModule(&module);
}

Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) { return PhysicsWorld::Get().OverlapPoint(worldPoint); }
Vector2 Physics2D::gravity() { return PhysicsWorld::Get().Gravity(); }
void Physics2D::SetGravity(Vector2 g) { PhysicsWorld::Get().SetGravity(g); }
