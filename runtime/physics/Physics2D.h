#pragma once
// Physics2D: the 2D physics world (Box2D behind it).
//   Install()         adds the physics step to the frame (step 3); call once at start-up
//   OverlapPoint(p)   the collider containing world point p, or null
//   gravity()         world gravity, (0, -9.81) by default
//   SetGravity(g)
//
// The step uses Time::deltaTime, so a time scale of 0 holds every body
// still. A long frame is split into steps of at most 1/60 s (8 at most),
// which keeps fast pieces from being clipped by Box2D's per-step travel limit.
//
// OverlapPoint sees every collider as it stands now: colliders added, moved,
// resized or switched on earlier in the same frame are found at once, and
// switched-off colliders or colliders of inactive objects never are.
//
// When several colliders contain the point, the one nearest the camera wins:
// the lowest world z of the collider's object (the camera looks along +z).
// On equal z, the collider switched on most recently wins (creating,
// enabling or activating all count as switching on). Drawing order is left
// out on purpose: the physics world must not depend on the renderer, and in
// this game later-made objects are the ones drawn on top (a dealt piece over
// its spawn point), which the second rule already gives.
#include "runtime/core/Math.h"

class Collider2D;

class Physics2D {
public:
    static void Install();
    static Collider2D* OverlapPoint(Vector2 worldPoint);
    static Vector2 gravity();
    static void SetGravity(Vector2 g);
};
