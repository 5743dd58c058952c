/*
 * Checks how a body moves under impulses, gravity, time scale and direct moves by game code, and
 * how colliders on the same object follow it. Tests build bodies with the fixture helpers, step
 * the runtime with Frames and compare the transform and velocity with plain arithmetic at 60
 * frames a second. Where attachment itself matters, a test reads the backend handles and asks
 * Box2D which body holds the fixture.
 */
#include <box2d/box2d.h>

#include "PhysicsFixture.h"
#include "runtime/core/SceneLoader.h"
#include "runtime/physics/PhysicsWorld.h"

class Rigidbody : public PhysicsFixture {};

TEST_F(Rigidbody, AnUpwardImpulseLiftsTheBodyThenGravityBringsItBackDown) {
    Rigidbody2D* rb = Body("popup", {0, 0, 0});
    // This frame already applies gravity, so the starting height is read after it and the climb is
    // measured from there.
    Frames(1);
    float start = PositionOf(rb).y;
    rb->AddForce({0, 8}, ForceMode2D::Impulse);
    EXPECT_GT(rb->velocity().y, 0);

    float peak = start;
    int frames = 0;
    // The loop ends on the first frame below the start. A launch at 8 against 9.81 peaks about 3.3
    // units up and is back after about 1.6 s, near 98 frames, so 600 is just a stop for a body
    // that never returns.
    for (; frames < 600 && PositionOf(rb).y >= start; ++frames) {
        Frames(1);
        peak = std::max(peak, PositionOf(rb).y);
    }
    EXPECT_GT(peak, start + 1.0f);
    EXPECT_LT(PositionOf(rb).y, start) << "still above its start after " << frames << " frames";
    EXPECT_LT(rb->velocity().y, 0);
    // Exact zeros are expected because nothing pushes the body sideways or turns it.
    EXPECT_EQ(PositionOf(rb).x, 0);
    EXPECT_EQ(rb->transform()->rotation(), 0);
}

TEST_F(Rigidbody, AnImpulseChangesVelocityByImpulseOverMass) {
    struct Case {
        float mass;
        Vector2 impulse;
        bool withCollider;
        Vector3 scale;
    } cases[] = {
        {1, {0, 8}, false, {1, 1, 1}},
        {2.4f, {-6, 20}, false, {1, 1, 1}},
        {1.5f, {0, 8}, true, {1, 1, 1}},
        {1.6f, {3, 11}, true, {0.3f, 0.5f, 1}},   // the collider's area does not change the mass
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mass " << c.mass << (c.withCollider ? " with a collider" : ""));
        Rigidbody2D* rb = Body("piece", {0, 0, 0}, c.mass);
        rb->transform()->localScale = c.scale;
        if (c.withCollider) rb->gameObject()->AddComponent<BoxCollider2D>()->size = {2, 3};
        Frames(1);
        // The last case scales a 2 by 3 box by 0.3 and 0.5, an area of 0.9, yet the world must
        // still report a mass of 1.6.
        EXPECT_NEAR(PhysicsWorld::Get().Mass(rb), c.mass, 1e-4);
        // The frame above has already given the body some falling speed, so the test compares the
        // difference and not the final velocity. For mass 1.6 and impulse {3, 11} that difference
        // is {1.875, 6.875}.
        Vector2 before = rb->velocity();
        rb->AddForce(c.impulse, ForceMode2D::Impulse);
        Vector2 change = rb->velocity() - before;
        EXPECT_NEAR(change.x, c.impulse.x / c.mass, 1e-4);
        EXPECT_NEAR(change.y, c.impulse.y / c.mass, 1e-4);
        // The object goes before the next case, so bodies of earlier cases do not pile up at the
        // same spot.
        World::DestroyEverything();
    }
}

TEST_F(Rigidbody, MassSetAfterTheBodyExistsCountsForTheNextImpulse) {
    Rigidbody2D* rb = Body("burst", {0, 0, 0});
    rb->mass = 4;   // game code sets mass and gravity scale on a fresh copy, then pushes
    rb->AddForce({0, 8}, ForceMode2D::Impulse);
    // 8 / 4 = 2. No frame runs between the push and the check, so gravity has no part in it, and
    // the old mass of 1 would give 8.
    EXPECT_NEAR(rb->velocity().y, 2, 1e-4);
}

TEST_F(Rigidbody, ATimeScaleOfZeroHoldsBodiesStill) {
    Rigidbody2D* rb = Body("burst", {1, 2, 0});
    rb->SetVelocity({3, 4});
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(PositionOf(rb), Vector3(1, 2, 0));
    // The upward speed is still 4 after ten frames, so the pause holds back gravity as well as
    // movement.
    EXPECT_NEAR(rb->velocity().y, 4, 1e-5);
    Time::SetTimeScale(1);
    // Once time runs again the stored velocity carries on without a new push.
    Frames(1);
    EXPECT_GT(PositionOf(rb).x, 1);
}

TEST_F(Rigidbody, GravityScaleAndWorldGravityScaleTheFall) {
    Rigidbody2D* still = Body("still", {0, 0, 0});
    still->gravityScale = 0;
    Rigidbody2D* one = Body("one", {2, 0, 0});
    Rigidbody2D* two = Body("two", {4, 0, 0});
    two->gravityScale = 2;
    Frames(30);
    EXPECT_EQ(still->velocity().y, 0);
    EXPECT_LT(one->velocity().y, 0);
    // Both bodies fall from rest for the same 30 frames, so doubling the gravity scale doubles the
    // speed.
    EXPECT_NEAR(two->velocity().y, 2 * one->velocity().y, 1e-3);

    Physics2D::SetGravity({0, 0});
    // The speed is sampled after gravity is switched off. It must stay as it is, since removing
    // gravity stops the acceleration and not the fall.
    Vector2 v = one->velocity();
    Frames(10);
    EXPECT_NEAR(one->velocity().y, v.y, 1e-5);
}

TEST_F(Rigidbody, ItsColliderTravelsWithItAndIsFoundWhereItIsNow) {
    Rigidbody2D* rb = Body("piece", {0, 0, 0});
    auto* box = rb->gameObject()->AddComponent<BoxCollider2D>();
    rb->SetVelocity({6, 0});
    Physics2D::SetGravity({0, 0});
    Frames(30);
    Vector3 p = PositionOf(rb);
    // 30 frames are half a second, and 6 units a second for that time gives 3.
    EXPECT_NEAR(p.x, 3, 0.05);
    EXPECT_EQ(Physics2D::OverlapPoint(p.xy()), box);
    // The box now spans roughly 2.5 to 3.5 in x, so a hit at the origin would mean the collider
    // had stayed behind.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST_F(Rigidbody, BodiesFlyThroughEachOtherAndThroughFixedColliders) {
    Physics2D::SetGravity({0, 0});
    Box("board", {0, 0, 0}, {1, 4});
    Rigidbody2D* left = Body("left", {-2, 0, 0});
    Rigidbody2D* right = Body("right", {2, 0, 0});
    for (Rigidbody2D* rb : {left, right}) rb->gameObject()->AddComponent<BoxCollider2D>();
    left->SetVelocity({6, 0});
    right->SetVelocity({-6, 0});
    Frames(60);
    // One second at 6 units takes the left body from -2 to 4, through the board and the body
    // coming the other way. A collision would stop it short or change its speed.
    EXPECT_NEAR(PositionOf(left).x, 4, 0.1);
    EXPECT_NEAR(PositionOf(right).x, -4, 0.1);
    EXPECT_NEAR(left->velocity().x, 6, 1e-4);
}

TEST_F(Rigidbody, MovingOrTurningTheObjectInGameCodeIsKeptAndTheVelocityToo) {
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* rb = Body("burst", {0, 0, 5});
    rb->SetVelocity({0, 6});
    Frames(1);
    // The move comes after the body has been stepped once, so the physics step has to take over
    // the new pose and not write its own old one back.
    rb->transform()->SetPosition({10, 0, 5});
    rb->transform()->SetRotation(-25);
    Frames(10);
    EXPECT_NEAR(PositionOf(rb).x, 10, 1e-4);
    // Ten frames at 6 units a second add 1 to the y of 0 set above.
    EXPECT_NEAR(PositionOf(rb).y, 1, 0.01);
    // The flat simulation has no depth, so z has to come through the steps untouched.
    EXPECT_EQ(PositionOf(rb).z, 5);
    EXPECT_EQ(rb->transform()->rotation(), -25);
}

TEST_F(Rigidbody, AKinematicBodyIgnoresGravityAndImpulsesButKeepsItsVelocity) {
    Rigidbody2D* rb = Body("mover", {0, 0, 0});
    rb->isKinematic = true;
    rb->SetVelocity({1, 0});
    rb->AddForce({0, 50}, ForceMode2D::Impulse);
    Frames(60);
    EXPECT_NEAR(PositionOf(rb).x, 1, 0.01);
    // The impulse of 50 and a second of gravity must leave no trace at all, hence the exact
    // comparison.
    EXPECT_EQ(PositionOf(rb).y, 0);
}

TEST_F(Rigidbody, WithoutItsBodyTheColliderStaysAsAFixedOne) {
    Rigidbody2D* rb = Body("piece", {0, 0, 0});
    auto* box = rb->gameObject()->AddComponent<BoxCollider2D>();
    Frames(1);
    rb->SetEnabled(false);
    Vector3 p = PositionOf(rb);
    // A body that is switched off reports zero velocity, although the frame before gave it some
    // falling speed.
    EXPECT_EQ(rb->velocity(), Vector2());
    Frames(20);
    EXPECT_EQ(PositionOf(box), p);
    EXPECT_EQ(Physics2D::OverlapPoint(p.xy()), box);
    // From here on rb points to a destroyed component, so the rest of the test goes through box.
    DestroyImmediate(rb);
    box->transform()->SetPosition({7, 7, 0});
    // No frame runs after the move, so the query itself has to see the new position.
    EXPECT_EQ(Physics2D::OverlapPoint({7, 7}), box);
}

// Only a body destroyed while switched off, one that never entered the
// world, changes which body comes first on its object: the collider must
// still look again and join the body that is left.
TEST_F(Rigidbody, DestroyingASwitchedOffFirstBodyHandsTheColliderToTheSecond) {
    Rigidbody2D* first = Body("piece", {0, 0, 0});
    first->SetEnabled(false);
    auto* second = first->gameObject()->AddComponent<Rigidbody2D>();
    auto* box = first->gameObject()->AddComponent<BoxCollider2D>();
    Frames(1);
    ASSERT_NE(box->backendFixture, nullptr);
    // While the disabled first body is still on the object, the box stays off the body of the
    // second one.
    EXPECT_NE(static_cast<b2Fixture*>(box->backendFixture)->GetBody(), second->backendBody);
    DestroyImmediate(first);
    // The collider gets a frame to attach itself again before its fixture is read afresh. The
    // earlier fixture pointer is not kept across this step.
    Frames(1);
    ASSERT_NE(box->backendFixture, nullptr);
    EXPECT_EQ(static_cast<b2Fixture*>(box->backendFixture)->GetBody(), second->backendBody);
}

TEST_F(Rigidbody, SceneFilesSetTheColliderAndBodySettings) {
    SceneLoader::LoadSceneJson(nlohmann::json::parse(R"({"objects": [{"name": "df", "components": [
        {"type": "BoxCollider2D", "fields": {"size": [2, 3], "offset": [0.5, -1]}},
        {"type": "Rigidbody2D", "fields": {"mass": 1.5, "gravityScale": 1.6, "isKinematic": true}}]}]})"),
                               "physics-settings.json");
    GameObject* go = GameObject::Find("df");
    ASSERT_NE(go, nullptr);
    auto* box = go->GetComponent<BoxCollider2D>();
    auto* rb = go->GetComponent<Rigidbody2D>();
    EXPECT_EQ(box->size, Vector2(2, 3));
    EXPECT_EQ(box->offset, Vector2(0.5f, -1));
    // Numbers from the file are compared exactly, so they must arrive as the same floats as the
    // literals here.
    EXPECT_EQ(rb->mass, 1.5f);
    EXPECT_EQ(rb->gravityScale, 1.6f);
    EXPECT_TRUE(rb->isKinematic);
}
