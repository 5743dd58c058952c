#pragma once
// Rigidbody2D: moves its object by 2D physics (gravity, impulses).
//   mass, gravityScale, isKinematic   settings; changes apply at the next use or step
//   velocity() / SetVelocity(v)       world units per second
//   AddForce(force, Force)            a push spread over the next step
//   AddForce(impulse, Impulse)        an instant change of velocity by impulse / mass
//
// Scene settings: "mass", "gravityScale", "isKinematic".
//
// After every step the body's position and rotation are written to its
// object's transform (z is kept). If game code moves or turns the object
// between steps, the body is moved there before the next step and keeps its
// velocity, so a routine that spins an effect piece each frame and the
// physics that throws it work together.
//
// Bodies never collide, neither with each other nor with fixed colliders.
// The game throws score popups and burst pieces that must fly through each
// other and through the board; it uses colliders only to find what is under
// a finger. Two ways were weighed: sensor fixtures, and a collision filter
// that matches nothing. Sensors still make Box2D pair up every overlapping
// fixture and track the contact each step; the empty filter stops pairs from
// being formed at all, so that is what every fixture gets.
//
// A kinematic body ignores gravity and impulses and moves only by its
// velocity. While the component is switched off (or its object inactive) the
// object has no body: velocity() reads zero and impulses are dropped.
#include "runtime/core/Component.h"
#include "runtime/core/Math.h"

enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
    COMPONENT(Rigidbody2D)
public:
    float mass = 1;
    float gravityScale = 1;
    bool isKinematic = false;

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    ~Rigidbody2D() override;
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void* backendBody = nullptr;   // its b2Body, kept by the physics world; null while off
};
