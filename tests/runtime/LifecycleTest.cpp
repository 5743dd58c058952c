/*
 * Runs small probe components through whole frames and compares the order of the lifecycle calls
 * they receive. Probes append their tag and the step's name to one shared list, which the fixture
 * empties before a test and tests empty again to look at a later stretch. Scenes come from JSON
 * text, whose fields reach a component through its Describe, or are built by hand with
 * AddComponent. Frames then advances the world, and the list is compared whole or cut down to one
 * step.
 */
#include <gtest/gtest.h>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneLoader.h"
#include "support/RuntimeFixture.h"

namespace {
std::vector<std::string> calls;

// The tag is read at the moment of the call. A probe added by hand to an active object awakes
// inside AddComponent, before the test can set its tag, so those first entries are a bare ".Awake"
// and ".OnEnable"; tests that compare the full list clear it after adding.
struct EarlyProbe : Component {
    COMPONENT(EarlyProbe)
public:
    static constexpr int executionOrder = -100;
    std::string tag;
    void Describe(Fields& f) override { f("tag", tag); }
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};
REGISTER_COMPONENT(EarlyProbe)

struct LateProbe : EarlyProbe {
    COMPONENT(LateProbe)
public:
    // Hides the base's -100, so the same recording code runs late in a step. Lower numbers go
    // first.
    static constexpr int executionOrder = 100;
};
REGISTER_COMPONENT(LateProbe)

// Makes a copy of its template while updating, once.
struct Spawner : Component {
    COMPONENT(Spawner)
public:
    Ref<GameObject> prefab;
    // Left out of Describe, so a scene cannot set it. Without it the second frame would make
    // another copy and the counts in the spawning test would no longer hold.
    bool done = false;
    void Describe(Fields& f) override { f("prefab", prefab); }
    void Update() override {
        if (done) return;
        done = true;
        Instantiate(prefab.get());
    }
};
REGISTER_COMPONENT(Spawner)

// Destroys an object and a component in its Awake, before their own Awake.
struct DestroyerOnAwake : Component {
    COMPONENT(DestroyerOnAwake)
public:
    // Below EarlyProbe's -100, so this Awake comes before those of both probe kinds it may
    // destroy.
    static constexpr int executionOrder = -200;
    Ref<GameObject> victim;
    Ref<EarlyProbe> victimComponent;
    void Describe(Fields& f) override {
        f("victim", victim);
        f("victimComponent", victimComponent);
    }
    void Awake() override {
        // Either reference may be left unset in a scene, hence the two checks.
        if (victim) DestroyImmediate(victim.get());
        if (victimComponent) DestroyImmediate(victimComponent.get());
    }
};
REGISTER_COMPONENT(DestroyerOnAwake)

// A step that also runs the base class's (empty) one is a step all the same.
struct BaseCallingProbe : Component {
    COMPONENT(BaseCallingProbe)
public:
    int updates = 0, lateUpdates = 0;
    void Update() override {
        Component::Update();
        ++updates;
    }
    void LateUpdate() override {
        Component::LateUpdate();
        ++lateUpdates;
    }
};
REGISTER_COMPONENT(BaseCallingProbe)

std::vector<std::string> Only(const std::string& suffix) {
    std::vector<std::string> out;
    // Keeps the recorded order. The length check comes first because the unsigned subtraction
    // would wrap round for an entry shorter than the suffix.
    for (auto& c : calls)
        if (c.size() >= suffix.size() && c.compare(c.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(c);
    return out;
}

class Lifecycle : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The list is a global and would otherwise carry over the calls of the test before.
        calls.clear();
    }
    void LoadScene(const char* text) { SceneLoader::LoadSceneJson(nlohmann::json::parse(text), "test.json"); }
};
}

TEST_F(Lifecycle, EveryAwakeOfASceneRunsBeforeAnyStartAndOrderDecidesWithinAStep) {
    // The late probe is listed first, so plain creation order would give the opposite result. The
    // second frame adds just two updates, which shows that Start is not repeated.
    LoadScene(R"({"objects": [
        {"name": "A", "components": [{"type": "LateProbe", "fields": {"tag": "late"}}]},
        {"name": "B", "components": [{"type": "EarlyProbe", "fields": {"tag": "early"}}]}]})");
    Frames(2);
    std::vector<std::string> expected = {"early.Awake", "late.Awake", "early.OnEnable", "late.OnEnable",
                                         "early.Start", "late.Start", "early.Update", "late.Update",
                                         "early.Update", "late.Update"};
    EXPECT_EQ(calls, expected);
}

// Components added and destroyed over many frames, in every order: each
// frame's updates still run by execution order, then by creation.
TEST_F(Lifecycle, UpdatesRunByOrderThenCreationWhateverWasAddedOrRemovedBefore) {
    // Shares its indexes with objects below. A destroyed entry stays in place with an empty tag,
    // so the later indexes still match.
    std::vector<std::pair<int, std::string>> alive;   // (order, tag), in creation order
    std::vector<GameObject*> objects;
    int made = 0;
    for (int frame = 0; frame < 12; ++frame) {
        for (int i = 0; i < 5; ++i) {
            // Comes to frame % 3, since i * 3 drops out: frame 0 makes five early probes, frames 1
            // and 2 make ten late ones, and frame 3 makes early ones again, which must update
            // ahead of those ten.
            const int kind = (frame * 7 + i * 3) % 3;
            GameObject* go = GameObject::Create("o");
            const std::string tag = "t" + std::to_string(made++);
            if (kind == 0) go->AddComponent<EarlyProbe>()->tag = tag;
            else go->AddComponent<LateProbe>()->tag = tag;
            alive.push_back({kind == 0 ? -100 : 100, tag});
            objects.push_back(go);
        }
        for (size_t i : {(size_t)frame * 3, (size_t)frame * 4 + 1}) {   // two of those made before
            // The two series meet again on the same object: frame 2 destroys index 9 (4 * 2 + 1)
            // and frame 3 comes back to it (3 * 3).
            if (i >= objects.size() || !objects[i]) continue;
            DestroyImmediate(objects[i]);
            objects[i] = nullptr;
            alive[i].second.clear();
        }
        Frames(1);
    }
    // One further frame, with nothing added or removed, is compared after the twelve frames of
    // changes.
    calls.clear();
    Frames(1);
    std::vector<std::string> expected;
    for (int order : {-100, 100})
        for (auto& [o, tag] : alive)
            if (o == order && !tag.empty()) expected.push_back(tag + ".Update");
    EXPECT_EQ(Only(".Update"), expected);
}

// Whatever an earlier Awake destroys gets no Awake or OnEnable of its own;
// the rest of the scene still gets both, in order.
TEST_F(Lifecycle, WhatAnEarlierAwakeDestroysIsNeverAwoken) {
    // Other holds a LateProbe ahead of its EarlyProbe, and the first is an EarlyProbe by
    // inheritance too. The reference must still pick the component of the named type: "gone"
    // vanishes and "late" stays. The destroyed probes leave no OnDisable or OnDestroy either, as
    // they were never awoken.
    LoadScene(R"({"objects": [
        {"name": "Root", "components": [{"type": "DestroyerOnAwake", "fields": {
             "victim": "@Root/Kid", "victimComponent": "@Other:EarlyProbe"}}],
         "children": [{"name": "Kid", "components": [{"type": "EarlyProbe", "fields": {"tag": "kid"}}]}]},
        {"name": "Other", "components": [{"type": "LateProbe", "fields": {"tag": "late"}},
                                         {"type": "EarlyProbe", "fields": {"tag": "gone"}}]},
        {"name": "Last", "components": [{"type": "EarlyProbe", "fields": {"tag": "last"}}]}]})");
    Frames(1);
    std::vector<std::string> expected = {"last.Awake", "late.Awake", "last.OnEnable", "late.OnEnable",
                                         "last.Start", "late.Start", "last.Update", "late.Update"};
    EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, AnInactiveObjectAwakesWhenFirstActivated) {
    LoadScene(R"({"objects": [{"name": "Off", "active": false,
        "components": [{"type": "EarlyProbe", "fields": {"tag": "off"}}]}]})");
    Frames(1);
    EXPECT_TRUE(calls.empty());
    GameObject::Create("x");   // unrelated objects change nothing
    // Roots stand in creation order, so the front one is Off and not the newer x.
    World::Roots().front()->SetActive(true);
    Frames(1);
    std::vector<std::string> expected = {"off.Awake", "off.OnEnable", "off.Start", "off.Update"};
    EXPECT_EQ(calls, expected);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesChildrenAndReactivatingEnablesThem) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<EarlyProbe>()->tag = "c";
    calls.clear();
    // Both calls arrive inside SetActive, with no frame run. The child's own flag stays set, and
    // coming back brings no second Awake.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndDestroyImmediateDoesNot) {
    GameObject* a = GameObject::Create("a");
    auto* pa = a->AddComponent<EarlyProbe>();
    pa->tag = "a";
    GameObject* b = GameObject::Create("b");
    b->AddComponent<EarlyProbe>()->tag = "b";
    // A Ref turns false once its target is destroyed, which the raw pointers cannot show.
    Ref<GameObject> ra = a, rb = b;
    Ref<EarlyProbe> rpa = pa;
    Frames(1);
    calls.clear();
    Destroy(a);
    EXPECT_TRUE(ra);            // still there until the frame ends
    DestroyImmediate(b);
    EXPECT_FALSE(rb);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.OnDisable", "b.OnDestroy"}));
    Frames(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rpa);
    // Filtered, because a may record other steps in its last frame.
    EXPECT_EQ(Only(".OnDestroy"), (std::vector<std::string>{"b.OnDestroy", "a.OnDestroy"}));
}

TEST_F(Lifecycle, AnObjectMadeDuringUpdateStartsBeforeItsFirstUpdate) {
    LoadScene(R"({"objects": [{"name": "S", "components": [{"type": "Spawner", "fields": {"prefab": "@P"}}]},
                              {"name": "P", "components": [{"type": "LateProbe", "fields": {"tag": "p"}}]}]})");
    Frames(1);   // the spawner copies P while updating: the copy awakes at once, starts next frame
    // P is a live scene object as well as the template, so it counts too: two Awakes, but one
    // Start and one Update in the first frame. The second frame adds the copy's Start and an
    // update from both, making 1 + 2 = 3.
    EXPECT_EQ(Only(".Awake").size(), 2u);
    EXPECT_EQ(Only(".Start").size(), 1u);
    EXPECT_EQ(Only(".Update").size(), 1u);
    Frames(1);
    EXPECT_EQ(Only(".Start").size(), 2u);
    EXPECT_EQ(Only(".Update").size(), 3u);
    EXPECT_EQ(World::Roots().back()->name, "P(Clone)");
}

TEST_F(Lifecycle, DisablingAComponentCallsOnDisableButKeepsItsObjectActive) {
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<EarlyProbe>();
    p->tag = "a";
    Frames(1);
    calls.clear();
    p->SetEnabled(false);
    Frames(1);
    // A whole frame ran after the disabling, so the lone entry also shows that no Update came.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable"}));
    EXPECT_TRUE(go->activeInHierarchy());
}

// Components awoken disabled wait for their Start; enabled in any order over
// several frames, some destroyed while waiting, each starts once, in the frame
// after it is enabled, by order then creation.
TEST_F(Lifecycle, DisabledComponentsStartOnceEachWhenEnabledByOrderThenCreation) {
    std::vector<EarlyProbe*> probes;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) {
        GameObject* go = GameObject::Create("o");
        EarlyProbe* p = i % 3 == 0 ? go->AddComponent<LateProbe>() : go->AddComponent<EarlyProbe>();
        p->tag = "t" + std::to_string(i);
        // Disabled before any frame has run, so its Start is still owed.
        p->SetEnabled(false);
        probes.push_back(p);
        objects.push_back(go);
    }
    Frames(1);
    EXPECT_TRUE(Only(".Start").empty());
    // Indexes 0, 3, 6 and 9 are late probes. Enabling 0, 5 and 7 together therefore starts 5 and 7
    // first and 0 last, while 11, 1 and 4, all early, start as 1, 4, 11. The destroyed 6, 10 and 8
    // are never enabled, as their pointers in probes no longer lead anywhere.
    const std::vector<std::vector<int>> enabledPerFrame = {{9, 2}, {}, {0, 5, 7}, {11, 1, 4}, {3}};
    const std::vector<std::vector<int>> destroyedPerFrame = {{6}, {10}, {}, {}, {8}};
    const std::vector<std::vector<std::string>> startedPerFrame = {
        {"t2.Start", "t9.Start"}, {}, {"t5.Start", "t7.Start", "t0.Start"}, {"t1.Start", "t4.Start", "t11.Start"},
        {"t3.Start"}};
    for (size_t frame = 0; frame < enabledPerFrame.size(); ++frame) {
        for (int i : destroyedPerFrame[frame]) DestroyImmediate(objects[i]);
        for (int i : enabledPerFrame[frame]) probes[i]->SetEnabled(true);
        calls.clear();
        Frames(1);
        EXPECT_EQ(Only(".Start"), startedPerFrame[frame]) << "frame " << frame;
    }
    calls.clear();
    // By now nine have started and three are destroyed, so further frames must start nothing.
    Frames(3);
    EXPECT_TRUE(Only(".Start").empty());
}

TEST_F(Lifecycle, AnUpdateThatCallsTheBaseOneRunsEveryFrame) {
    GameObject* go = GameObject::Create("probe");
    auto* probe = go->AddComponent<BaseCallingProbe>();
    Frames(5);
    EXPECT_EQ(probe->updates, 5);
    EXPECT_EQ(probe->lateUpdates, 5);
}
