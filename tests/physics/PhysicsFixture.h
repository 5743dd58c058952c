/*
 * Builds on the base runtime fixture to give physics tests a world with gravity plus static
 * helpers that make one object with one component. SetUp starts the runtime before it installs
 * physics, and each helper returns the component it added.
 */
#pragma once
// A clean runtime with the physics step installed and default gravity.
#include "runtime/core/GameObject.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/physics/Physics2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "../support/RuntimeFixture.h"

class PhysicsFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        Physics2D::Install();
        Physics2D::SetGravity({0, -9.81f});
    }
    void TearDown() override {
        // Gravity is set again at the end because some tests turn it to zero, and that setting
        // must not reach whatever runs next.
        RuntimeFixture::TearDown();
        Physics2D::SetGravity({0, -9.81f});
    }

    static BoxCollider2D* Box(const std::string& name, Vector3 position, Vector2 size = {1, 1},
                              Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // The object is moved before the collider is added, so the collider starts out at its
        // final place.
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->size = size;
        return box;
    }

    static Rigidbody2D* Body(const std::string& name, Vector3 position, float mass = 1) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->mass = mass;
        return rb;
    }

    static Vector3 PositionOf(Component* c) { return c->transform()->position(); }
};
