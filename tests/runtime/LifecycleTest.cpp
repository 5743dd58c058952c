#include <gtest/gtest.h>

#include "core/Fields.h"
#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Time.h"
#include "core/World.h"
#include "engine/Engine.h"

namespace {
std::vector<std::string> calls;

struct Probe : Component {
    COMPONENT(Probe)
public:
    std::string tag;
    void Describe(Fields& f) override { f("tag", tag); }
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};
REGISTER_COMPONENT(Probe)
}

TEST(Lifecycle, AwakeOfAddedComponentRunsAtOnce) {
    calls.clear();
    GameObject* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    p->tag = "x";
    EXPECT_EQ(calls.size(), 2u);
    Engine::RunFrame(1.0 / 60);
    World::DestroyEverything();
}
