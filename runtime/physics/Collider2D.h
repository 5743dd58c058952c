#pragma once
// Collider2D: a shape in the 2D physics world that follows its object.
//   bounds()              world-space bounding box (axis-aligned, around the turned box)
//   OverlapPoint(world)   true when the point is inside (edges count); never while switched off
//   Shape()               the box in its object's frame: centre and half size in world units
//   Settings()            the collider's own numbers Shape() is made from (without the object's scale)
//
// BoxCollider2D: a box of `size` centred on `offset`, both in the object's
// local units and scaled by its world (lossy) scale; it turns with the
// object. Scene settings: "size", "offset".
//
// Switching a collider off (SetEnabled(false)) or deactivating its object
// takes it out of the physics world: Physics2D::OverlapPoint never finds it.
// A collider on an object that also has an enabled Rigidbody2D is part of
// that body; any other collider is a fixed box that the physics world moves
// to its object before every step and every query, so moving an object by
// its transform is all it takes to move its collider.
#include <cstdint>

#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

struct ColliderShape {
    Vector2 center;     // from the object's position, in world units, before the object's rotation
    Vector2 halfSize;   // world units, never negative
    bool operator==(const ColliderShape&) const = default;
};

// A collider's own settings that its Shape() is made from, besides its object's scale.
struct ColliderSettings {
    Vector2 offset;
    Vector2 size;
};

class Collider2D : public Component {
public:
    Vector2 offset;
    ~Collider2D() override;

    virtual ColliderShape Shape() const = 0;
    virtual ColliderSettings Settings() const = 0;
    Bounds bounds() const;
    bool OverlapPoint(Vector2 world) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Kept by the physics world.
    void* backendFixture = nullptr;   // its b2Fixture, null while out of the world
    uint64_t enabledSeq = 0;          // order of switching on; the later wins ties in Physics2D::OverlapPoint
};

class BoxCollider2D : public Collider2D {
    COMPONENT(BoxCollider2D)
public:
    Vector2 size{1, 1};

    ColliderShape Shape() const override;
    ColliderSettings Settings() const override { return {offset, size}; }
    void Describe(Fields& f) override;
};
