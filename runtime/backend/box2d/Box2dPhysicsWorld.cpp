#include "runtime/backend/box2d/Box2dPhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "runtime/core/GameObject.h"
#include "runtime/physics/Collider2D.h"
#include "runtime/physics/Rigidbody2D.h"

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kMaxStep = 1.0f / 60.0f;
constexpr int kMaxSubSteps = 8;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinMass = 0.0001f;
constexpr float kMinHalfSize = 0.001f;   // Box2D needs a box with some area
constexpr size_t kMaxObjectsNoted = 1024;  // objects whose last body event is kept (see NoteBodyEvent)

struct Pose {
    Vector2 position;
    float degrees = 0;
    bool operator==(const Pose&) const = default;
};

Pose PoseOf(const Component* c) {
    Transform* t = c->transform();
    return {t->position().xy(), t->rotation()};
}

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Every fixture collides with nothing (see Rigidbody2D.h for why).
b2Filter TouchNothing() {
    b2Filter f;
    f.maskBits = 0;
    return f;
}

// What a collider's shape and pose were made from at its last sync, bit for
// bit: its own settings and every transform from its object up to the root.
// While all of it reads the same, a sync would find the same shape and pose,
// so it can pass the collider by without working them out again.
class ShapeInputs {
public:
    void Record(const Collider2D* c) {
        settings = c->Settings();
        count = 0;
        for (const Transform* t = c->transform(); t; t = t->parent()) {
            if (count == kMaxLevels) {   // too deep to keep: worked out again every sync
                count = 0;
                return;
            }
            levels[count++].Record(t);
        }
    }

    bool Unchanged(const Collider2D* c) const {
        if (count == 0) return false;
        ColliderSettings now = c->Settings();
        if (std::memcmp(&now, &settings, sizeof now) != 0) return false;
        const Transform* t = c->transform();
        for (int i = 0; i < count; ++i, t = t->parent())
            if (!t || !levels[i].Matches(t)) return false;
        return t == nullptr;
    }

private:
    static constexpr int kMaxLevels = 8;
    // Compared in place, straight from the transform's own fields.
    struct Level {
        const Transform* transform = nullptr;
        Vector3 position, scale;
        float rotation = 0;
        void Record(const Transform* t) {
            transform = t;
            std::memcpy(&position, &t->localPosition, sizeof position);
            std::memcpy(&scale, &t->localScale, sizeof scale);
            std::memcpy(&rotation, &t->localRotation, sizeof rotation);
        }
        bool Matches(const Transform* t) const {
            return transform == t && std::memcmp(&position, &t->localPosition, sizeof position) == 0 &&
                   std::memcmp(&scale, &t->localScale, sizeof scale) == 0 &&
                   std::memcmp(&rotation, &t->localRotation, sizeof rotation) == 0;
        }
    };

    ColliderSettings settings;
    Level levels[kMaxLevels];
    int count = 0;   // 0: nothing recorded
};

struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider2D*> hits;
    bool ReportFixture(b2Fixture* f) override {
        if (f->TestPoint(point)) hits.push_back(reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
        return true;
    }
};
}  // namespace

struct Box2dPhysicsWorld::State {
    struct BodySlot {
        b2Body* body = nullptr;
        Pose seen;           // the transform as it read after the body last moved it
        float angleSeen = 0; // the body angle at that time: rotation is written back only when it changed
        float mass = -1;     // settings as applied to Box2D
        float gravityScale = 1;
        bool kinematic = false;
        bool massDirty = true;
    };
    struct ColliderSlot {
        b2Fixture* fixture = nullptr;
        b2Body* ownBody = nullptr;     // the fixed body of a collider that is not part of a rigid body
        Rigidbody2D* host = nullptr;   // the rigid body it is part of
        uint64_t bodyEventsSeen = 0;   // bodyEvents when `host` was last looked for
        ColliderShape shape;
        Pose pose;                     // of ownBody
        ShapeInputs inputs;            // as of the last sync that looked at it
    };

    b2World world{b2Vec2(0, -9.81f)};
    std::unordered_map<Rigidbody2D*, BodySlot> bodies;
    std::unordered_map<Collider2D*, ColliderSlot> colliders;
    // Which body a collider belongs to can only change when a body on its own
    // object arrives, leaves or is destroyed (even one that never entered the
    // world: the next body on the object may then come first). Each of those
    // is numbered, and the number of the last one is kept per object, so a
    // collider on an object no such event touched keeps its body without
    // looking again.
    uint64_t bodyEvents = 0;
    std::unordered_map<const GameObject*, uint64_t> lastBodyEventOn;
    uint64_t forgottenUpTo = 0;   // events up to this one are no longer kept per object

    State() {
        world.SetAllowSleeping(false);    // a resting body must answer an impulse at once
        world.SetAutoClearForces(false);  // forces last the whole frame, across its sub-steps
    }

    void Teleport(BodySlot& slot, Pose pose) {
        slot.body->SetTransform(ToB2(pose.position), pose.degrees * kDegToRad);
        slot.seen = pose;
        slot.angleSeen = slot.body->GetAngle();
    }

    void ApplyMass(Rigidbody2D* rb, BodySlot& slot) {
        slot.mass = rb->mass;
        slot.massDirty = false;
        if (slot.kinematic) return;   // Box2D gives kinematic bodies no mass
        float m = std::max(rb->mass, kMinMass);
        float area = 0;
        for (b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) {
            b2MassData unit;
            f->GetShape()->ComputeMass(&unit, 1.0f);
            area += unit.mass;
        }
        if (area > 0) {
            for (b2Fixture* f = slot.body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(m / area);
            slot.body->ResetMassData();
            return;
        }
        // A body without colliders (an effect sprite): the mass of a unit box.
        b2MassData data;
        data.mass = m;
        data.center = b2Vec2_zero;
        data.I = m / 6.0f;
        slot.body->SetMassData(&data);
    }

    void SyncBody(Rigidbody2D* rb, BodySlot& slot) {
        Pose now = PoseOf(rb);
        if (!(now == slot.seen)) Teleport(slot, now);
        if (rb->isKinematic != slot.kinematic) {
            slot.body->SetType(rb->isKinematic ? b2_kinematicBody : b2_dynamicBody);
            slot.kinematic = rb->isKinematic;
            slot.massDirty = true;
        }
        if (rb->gravityScale != slot.gravityScale) {
            slot.body->SetGravityScale(rb->gravityScale);
            slot.gravityScale = rb->gravityScale;
        }
        if (slot.massDirty || rb->mass != slot.mass) ApplyMass(rb, slot);
    }

    BodySlot* SyncedBody(Rigidbody2D* rb) {
        auto it = bodies.find(rb);
        if (it == bodies.end()) return nullptr;
        SyncBody(rb, it->second);
        return &it->second;
    }

    void Detach(Collider2D* c, ColliderSlot& slot) {
        if (slot.ownBody) {
            world.DestroyBody(slot.ownBody);
        } else if (slot.fixture) {
            slot.fixture->GetBody()->DestroyFixture(slot.fixture);
            auto host = bodies.find(slot.host);
            if (host != bodies.end()) host->second.massDirty = true;
        }
        slot = {};
        c->backendFixture = nullptr;
    }

    void Attach(Collider2D* c, ColliderSlot& slot, Rigidbody2D* host, ColliderShape shape) {
        b2Body* body;
        if (host) {
            BodySlot& hostSlot = bodies.at(host);
            body = hostSlot.body;
            hostSlot.massDirty = true;
        } else {
            b2BodyDef def;
            def.type = b2_staticBody;
            slot.pose = PoseOf(c);
            def.position = ToB2(slot.pose.position);
            def.angle = slot.pose.degrees * kDegToRad;
            body = slot.ownBody = world.CreateBody(&def);
        }
        b2PolygonShape box;
        box.SetAsBox(std::max(shape.halfSize.x, kMinHalfSize), std::max(shape.halfSize.y, kMinHalfSize),
                     ToB2(shape.center), 0);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 0;   // set by ApplyMass once the body has all its fixtures
        fd.filter = TouchNothing();
        fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
        slot.fixture = body->CreateFixture(&fd);
        slot.host = host;
        slot.shape = shape;
        c->backendFixture = slot.fixture;
    }

    void NoteBodyEvent(const Rigidbody2D* rb) {
        bodyEvents += 1;
        if (lastBodyEventOn.size() >= kMaxObjectsNoted) {   // bursts come and go all game: keep it small
            lastBodyEventOn.clear();
            forgottenUpTo = bodyEvents;
        }
        lastBodyEventOn[rb->gameObject()] = bodyEvents;
    }

    // True when looking for the collider's body again would find the one it has.
    bool HostStillHolds(const Collider2D* c, const ColliderSlot& slot) const {
        if (!slot.fixture) return false;
        if (slot.bodyEventsSeen == bodyEvents) return true;   // no body event anywhere since
        if (slot.bodyEventsSeen < forgottenUpTo) return false;
        auto it = lastBodyEventOn.find(c->gameObject());
        return it == lastBodyEventOn.end() || it->second <= slot.bodyEventsSeen;
    }

    // The first rigid body on the collider's object, if it is in the world.
    Rigidbody2D* FindHost(Collider2D* c) const {
        Rigidbody2D* rb = c->GetComponent<Rigidbody2D>();
        return rb && bodies.count(rb) ? rb : nullptr;
    }

    void SyncCollider(Collider2D* c, ColliderSlot& slot) {
        const bool hostHolds = HostStillHolds(c, slot);
        if (hostHolds && slot.inputs.Unchanged(c)) {
            slot.bodyEventsSeen = bodyEvents;   // nothing it is made from changed: the same shape, pose and body
            return;
        }
        Rigidbody2D* host = hostHolds ? slot.host : FindHost(c);
        ColliderShape shape = c->Shape();
        if (!slot.fixture || host != slot.host || !(shape == slot.shape)) {
            Detach(c, slot);
            Attach(c, slot, host, shape);
        } else if (!host) {
            Pose now = PoseOf(c);
            if (!(now == slot.pose)) {
                slot.ownBody->SetTransform(ToB2(now.position), now.degrees * kDegToRad);
                slot.pose = now;
            }
        }
        slot.bodyEventsSeen = bodyEvents;
        slot.inputs.Record(c);
    }

    void WriteBack(Rigidbody2D* rb, BodySlot& slot) {
        Transform* t = rb->transform();
        b2Vec2 p = slot.body->GetPosition();
        t->SetPosition(Vector3(p.x, p.y, t->position().z));
        float angle = slot.body->GetAngle();
        if (angle != slot.angleSeen) t->SetRotation(angle / kDegToRad);
        slot.seen = PoseOf(rb);
        slot.angleSeen = angle;
    }
};

Box2dPhysicsWorld::Box2dPhysicsWorld() : s(std::make_unique<State>()) {}
Box2dPhysicsWorld::~Box2dPhysicsWorld() = default;

bool Box2dPhysicsWorld::Enter(Collider2D* c) {
    return s->colliders.emplace(c, State::ColliderSlot{}).second;
}

void Box2dPhysicsWorld::Leave(Collider2D* c) {
    auto it = s->colliders.find(c);
    if (it == s->colliders.end()) return;
    s->Detach(c, it->second);
    s->colliders.erase(it);
}

void Box2dPhysicsWorld::AddBody(Rigidbody2D* rb) {
    s->NoteBodyEvent(rb);
    if (s->bodies.count(rb)) return;
    Pose pose = PoseOf(rb);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = ToB2(pose.position);
    def.angle = pose.degrees * kDegToRad;
    State::BodySlot slot;
    slot.body = s->world.CreateBody(&def);
    slot.seen = pose;
    slot.angleSeen = slot.body->GetAngle();
    rb->backendBody = slot.body;
    s->SyncBody(rb, s->bodies.emplace(rb, slot).first->second);
}

void Box2dPhysicsWorld::RemoveBody(Rigidbody2D* rb) {
    s->NoteBodyEvent(rb);   // also for a body never in the world: another body on its object may become the first
    auto it = s->bodies.find(rb);
    if (it == s->bodies.end()) return;
    // Box2D destroys the body's fixtures with it; those colliders become fixed ones at the next sync.
    for (auto& [c, slot] : s->colliders)
        if (slot.host == rb) {
            slot = {};
            c->backendFixture = nullptr;
        }
    s->world.DestroyBody(it->second.body);
    rb->backendBody = nullptr;
    s->bodies.erase(it);
}

void Box2dPhysicsWorld::SyncTransforms() {
    for (auto& [c, slot] : s->colliders) s->SyncCollider(c, slot);
    for (auto& [rb, slot] : s->bodies) s->SyncBody(rb, slot);
}

void Box2dPhysicsWorld::Step(float seconds) {
    SyncTransforms();
    if (seconds <= 0) return;
    int steps = std::clamp((int)std::ceil(seconds / kMaxStep - 0.001f), 1, kMaxSubSteps);
    for (int i = 0; i < steps; ++i) s->world.Step(seconds / steps, kVelocityIterations, kPositionIterations);
    s->world.ClearForces();
    for (auto& [rb, slot] : s->bodies) s->WriteBack(rb, slot);
}

std::vector<Collider2D*> Box2dPhysicsWorld::CollidersAt(Vector2 p) {
    PointQuery query;
    query.point = ToB2(p);
    b2AABB box;
    box.lowerBound = box.upperBound = query.point;
    s->world.QueryAABB(&query, box);
    return std::move(query.hits);
}

Vector2 Box2dPhysicsWorld::Velocity(const Rigidbody2D* rb) {
    auto it = s->bodies.find(const_cast<Rigidbody2D*>(rb));
    return it == s->bodies.end() ? Vector2() : FromB2(it->second.body->GetLinearVelocity());
}

void Box2dPhysicsWorld::SetVelocity(Rigidbody2D* rb, Vector2 v) {
    if (auto* slot = s->SyncedBody(rb)) slot->body->SetLinearVelocity(ToB2(v));
}

void Box2dPhysicsWorld::AddForce(Rigidbody2D* rb, Vector2 force, ForceMode2D mode) {
    auto* slot = s->SyncedBody(rb);
    if (!slot || slot->kinematic) return;
    if (mode == ForceMode2D::Impulse) slot->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else slot->body->ApplyForceToCenter(ToB2(force), true);
}

float Box2dPhysicsWorld::Mass(Rigidbody2D* rb) {
    auto* slot = s->SyncedBody(rb);
    return slot ? slot->body->GetMass() : 0.0f;
}

Vector2 Box2dPhysicsWorld::Gravity() const { return FromB2(s->world.GetGravity()); }
void Box2dPhysicsWorld::SetGravity(Vector2 g) { s->world.SetGravity(ToB2(g)); }
