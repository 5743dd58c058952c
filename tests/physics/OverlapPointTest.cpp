/*
 * Checks which box collider a world point hits, asking both the world query and, in several tests,
 * the collider itself. Boxes are placed through the fixture, then moved, resized, turned, switched
 * off or given another parent, and the query must follow at once. Where boxes overlap, depth
 * decides first and the latest activation second. Tests that loop over cases destroy the world
 * after a case when its boxes would get in the way of the next. The last test uses the collider's
 * own answer as the reference for the world's.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "runtime/core/World.h"

class OverlapPoint : public PhysicsFixture {};

// The box at (2,3) with size (2,1) spans x 1 to 3 and y 2.5 to 3.5. Two opposite corners must hit,
// and 0.01 beyond an edge must miss.
TEST_F(OverlapPoint, FindsTheBoxUnderThePointEdgesIncluded) {
    BoxCollider2D* box = Box("cell", {2, 3, 0}, {2, 1});
    struct Case {
        Vector2 point;
        bool hit;
    } cases[] = {
        {{2, 3}, true}, {{3, 3.5f}, true}, {{1, 2.5f}, true},
        {{3.01f, 3}, false}, {{2, 3.51f}, false}, {{0, 0}, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x << ", " << c.point.y);
        // The world query and the collider's own test must agree, so a fault in the world's search
        // shows up apart from one in the box test.
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.hit ? box : nullptr);
        EXPECT_EQ(box->OverlapPoint(c.point), c.hit);
    }
}

// The first box spans x -1 to 1 and the second -0.5 to 1.5, so x = 0.2 lies in both and -0.8 in
// the first alone. A smaller z is nearer the camera and wins; at equal z, the box switched on last
// wins.
TEST_F(OverlapPoint, OfOverlappingBoxesTheNearestTheCameraThenTheLatestSwitchedOnWins) {
    enum class Then { Nothing, ReenableFirst, ReactivateFirst };
    struct Case {
        const char* what;
        float firstZ, secondZ;
        Then then;
        bool firstWins;
    } cases[] = {
        {"same z: the one made later", 0, 0, Then::Nothing, false},
        {"the older one nearer the camera", -1, 0, Then::Nothing, true},
        {"the newer one nearer the camera", 0, -1, Then::Nothing, false},
        {"same z, the first switched off and on again", 0, 0, Then::ReenableFirst, true},
        {"same z, the first object deactivated and activated", 0, 0, Then::ReactivateFirst, true},
        {"the first comes back on but lies farther", 1, 0, Then::ReenableFirst, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider2D* first = Box("first", {0, 0, c.firstZ}, {2, 2});
        BoxCollider2D* second = Box("second", {0.5f, 0, c.secondZ}, {2, 2});
        // Switching off and on again renews the box's place in the order, so the older box wins at
        // equal z. In the last case it comes back at z 1 against 0 and still loses, because depth
        // is compared first.
        if (c.then == Then::ReenableFirst) {
            first->SetEnabled(false);
            first->SetEnabled(true);
        } else if (c.then == Then::ReactivateFirst) {
            first->gameObject()->SetActive(false);
            first->gameObject()->SetActive(true);
        }
        EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}), c.firstWins ? first : second);
        EXPECT_EQ(Physics2D::OverlapPoint({-0.8f, 0}), first);   // only the first covers it
        // All cases use the same spot, so boxes left over from one would answer the query of the
        // next.
        World::DestroyEverything();
    }
}

TEST_F(OverlapPoint, ASwitchedOffOrInactiveOrDestroyedColliderIsNeverHit) {
    BoxCollider2D* box = Box("cell", {0, 0, 0});
    GameObject* parent = GameObject::Create("row");
    // The child is placed under the row to show that an inactive parent takes its colliders out of
    // the query, though the child itself was not switched off.
    BoxCollider2D* child = Box("child", {5, 0, 0}, {1, 1}, parent->transform());

    box->SetEnabled(false);
    parent->SetActive(false);
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(box->OverlapPoint({0, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);

    // No frame runs after switching back on: both boxes must be found by the very next query.
    box->SetEnabled(true);
    parent->SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), child);

    // Destruction is checked after a frame, unlike the switches above, which are followed by a
    // query straight away.
    Destroy(box->gameObject());
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

// After the first frame no other one runs, so no answer may rest on positions gathered at the
// start or the end of a frame.
TEST_F(OverlapPoint, SeesCollidersMadeMovedAndResizedEarlierInTheSameFrame) {
    Frames(1);
    BoxCollider2D* box = Box("piece", {0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), box);

    box->transform()->SetPosition({4, 4, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), box);

    // With width 3 around x = 4 the box reaches 5.5, so 5.4 hits. With the old width it ended at
    // 4.5.
    box->size = {3, 1};
    EXPECT_EQ(Physics2D::OverlapPoint({5.4f, 4}), box);

    GameObject* holder = GameObject::Create("holder");
    // Taking the new parent keeps the world position at (4,4). Moving that parent by -10 in x then
    // carries the box to (-6,4), and its old place must be free.
    box->transform()->SetParent(holder->transform());
    holder->transform()->SetPosition({-10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-6, 4}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 4}), nullptr);
}

// The box is 2 by 1 with its centre offset by (1,0). Scale 2 puts the centre at (2,0) with size
// (4,2); a turn of 90 degrees carries that centre to (0,2) and swaps the sides. The mirrored box
// has its centre at (-1,0), and its size must stay positive despite the negative scale.
TEST_F(OverlapPoint, BoundsAndHitsFollowOffsetScaleAndRotation) {
    struct Case {
        const char* what;
        Vector3 scale;
        float rotation;
        Vector2 center, size;   // expected world bounds
        Vector2 inside, outside;
    } cases[] = {
        {"offset and scale", {2, 2, 1}, 0, {2, 0}, {4, 2}, {3.9f, 0.9f}, {0.1f, 1.1f}},
        {"turned a quarter", {2, 2, 1}, 90, {0, 2}, {2, 4}, {0.9f, 3.9f}, {1.1f, 2}},
        {"mirrored", {-1, 1, 1}, 0, {-1, 0}, {2, 1}, {-1.9f, 0.4f}, {0.5f, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoxCollider2D* box = Box("b", {0, 0, 0}, {2, 1});
        box->offset = {1, 0};
        box->transform()->localScale = c.scale;
        // Rotation is given in degrees and turns the offset about the object's origin too, not
        // just the box about its own centre.
        box->transform()->localRotation = c.rotation;
        Bounds b = box->bounds();
        EXPECT_NEAR(b.center.x, c.center.x, 1e-4);
        EXPECT_NEAR(b.center.y, c.center.y, 1e-4);
        EXPECT_NEAR(b.size.x, c.size.x, 1e-4);
        EXPECT_NEAR(b.size.y, c.size.y, 1e-4);
        EXPECT_EQ(Physics2D::OverlapPoint(c.inside), box);
        EXPECT_EQ(Physics2D::OverlapPoint(c.outside), nullptr);
        World::DestroyEverything();
    }
}

// Turned by 45 degrees, the square reaches its half diagonal, about 1.414, along the axes. (1.3,0)
// is inside. (0.9,0.9) is within the bounds, but its coordinates add up to 1.8, beyond the slanted
// edge at 1.414, so testing the bounds alone would give a false hit.
TEST_F(OverlapPoint, ATurnedBoxIsHitOnlyInsideItsCornersNotItsBounds) {
    BoxCollider2D* box = Box("diamond", {0, 0, 0}, {2, 2});
    box->transform()->localRotation = 45;
    EXPECT_NEAR(box->bounds().size.x, 2 * std::sqrt(2.0f), 1e-4);
    EXPECT_EQ(Physics2D::OverlapPoint({1.3f, 0}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), nullptr);   // inside the bounds, outside the box
}

// The world passes by colliders nothing has changed on; a change anywhere up
// the hierarchy, or to the collider's own numbers, must still move it.
TEST_F(OverlapPoint, AfterAQueryAChangeToTheColliderOrAnyObjectAboveItMovesItsBox) {
    // Each change gets the box and the three transforms and uses what it needs. The lambdas
    // capture nothing, which lets them convert to the plain function pointer.
    struct Case {
        const char* what;
        void (*change)(BoxCollider2D* box, Transform* parent, Transform* root, Transform* other);
    } cases[] = {
        {"its own position", [](BoxCollider2D* b, Transform*, Transform*, Transform*) { b->transform()->localPosition.x += 2; }},
        {"its size", [](BoxCollider2D* b, Transform*, Transform*, Transform*) { b->size = {3, 2}; }},
        {"its offset", [](BoxCollider2D* b, Transform*, Transform*, Transform*) { b->offset = {0, 1.5f}; }},
        {"the parent's scale", [](BoxCollider2D*, Transform* p, Transform*, Transform*) { p->localScale.y = 3; }},
        {"the parent's rotation", [](BoxCollider2D*, Transform* p, Transform*, Transform*) { p->localRotation = 90; }},
        {"the root's position", [](BoxCollider2D*, Transform*, Transform* r, Transform*) { r->localPosition = {-3, 1, 0}; }},
        {"the root's z only", [](BoxCollider2D*, Transform*, Transform* r, Transform*) { r->localPosition.z = 5; }},
        {"a new parent, position kept in local units",
         [](BoxCollider2D* b, Transform*, Transform*, Transform* o) { b->transform()->SetParent(o, false); }},
        {"the parent under another root",
         [](BoxCollider2D*, Transform* p, Transform*, Transform* o) { p->SetParent(o, false); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* root = GameObject::Create("board")->transform();
        Transform* other = GameObject::Create("elsewhere")->transform();
        // The other root is shifted and stretched, so a move to it with local units kept must
        // change the box. Moved there directly, the box at local (0.5,0.5) lands at (5,-1.5) and
        // becomes 2 wide.
        other->localPosition = {4, -2, 0};
        other->localScale = {2, 1, 1};
        Transform* parent = GameObject::Create("row", root)->transform();
        parent->localPosition = {1, 0, 0};
        BoxCollider2D* box = Box("cell", {1, 1, 0}, {1, 1}, parent);
        // Replaces the position given at creation with one relative to the parent. With the parent
        // at (1,0) and the root at the origin, the centre is at (1.5,0.5), the point asked for
        // below.
        box->transform()->localPosition = {0.5f, 0.5f, 0};
        Frames(1);
        // This query must come before the change: it makes the world take in the box at its first
        // place, so the sweep below can show whether that knowledge was renewed.
        ASSERT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), box);
        c.change(box, parent, root, other);
        Frames(1);
        // Sweeps 65 by 49 points over the area around the old and the new place. A box left behind
        // shows as a hit where the collider reports none, and a box not found at its new place as
        // a miss.
        for (float x = -6; x <= 10; x += 0.25f)
            for (float y = -6; y <= 6; y += 0.25f) {
                Vector2 p{x + 0.1f, y + 0.1f};   // off the edges, where rounding decides
                ASSERT_EQ(Physics2D::OverlapPoint(p), box->OverlapPoint(p) ? box : nullptr)
                    << "at " << p.x << ", " << p.y;
            }
        World::DestroyEverything();
    }
}
