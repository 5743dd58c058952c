// Copies of every object of the game scene and of every template: each copy
// has the original's objects, components in the same order and every field's
// value, with references into the copied tree going to the copy's own objects
// and references out of it keeping their target.
#include <algorithm>
#include <filesystem>
#include <map>

#include "GameTest.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Transform.h"
#include "runtime/core/World.h"

namespace {
// Names a reference by where it points: inside the tree by path and
// component place, outside it by the object itself.
class TreeNames : public FieldContext {
public:
    explicit TreeNames(GameObject* root) { Index(root, ""); }
    Json SaveRef(Object* target) override {
        if (!target) return Json();
        auto it = inside.find(target);
        if (it != inside.end()) return {{"inside", it->second}};
        return {{"outside", target->GetInstanceID()}};
    }
    Object* LoadRef(const Json&) override { return nullptr; }

private:
    void Index(GameObject* go, const std::string& path) {
        inside[go] = path;
        int place = 0;
        for (auto& c : go->Components()) inside[c.get()] = path + ":" + std::to_string(place++);
        int child = 0;
        for (Transform* t : go->transform()->Children()) Index(t->gameObject(), path + "/" + std::to_string(child++));
    }
    std::map<Object*, std::string> inside;
};

// The tree as a state dump would show it, one entry per object by its place
// in the tree, references named by TreeNames.
void Describe(GameObject* go, const std::string& place, TreeNames& names, std::map<std::string, Json>& out) {
    Transform* t = go->transform();
    Json& entry = out[place];
    entry = {{"name", go->name}, {"active", go->activeSelf()}};
    entry["local"] = {t->localPosition.x, t->localPosition.y, t->localPosition.z, t->localScale.x,
                      t->localScale.y, t->localScale.z, t->localRotation};
    for (auto& c : go->Components()) {
        Json fields = Json::object();
        Fields save(Fields::Mode::Save, fields, &names);
        c->Describe(save);
        entry["components"].push_back({{"type", c->TypeName()}, {"enabled", c->enabled()}, {"fields", fields}});
    }
    int child = 0;
    for (Transform* c : t->Children()) Describe(c->gameObject(), place + "/" + std::to_string(child++), names, out);
}

std::map<std::string, Json> Described(GameObject* root) {
    TreeNames names(root);
    std::map<std::string, Json> out;
    Describe(root, "", names, out);
    return out;
}

std::vector<std::string> TemplateNames() {
    const std::filesystem::path folder = std::filesystem::path(BLOCKPUZZLE_DEFAULT_ASSETS_DIR) / "Resources";
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const auto name = std::filesystem::relative(entry.path(), folder);
        const std::string top = name.begin()->string();
        if (entry.path().extension() != ".json" || top == "Sprites" || top == "Sounds") continue;   // asset settings
        names.push_back(std::filesystem::path(name).replace_extension().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Copies : public GameTest {
protected:
    // Copies `original` inside a build that is never finished, so no Awake
    // changes the copy before it is compared; the copy is gone afterwards.
    void ExpectSameCopy(GameObject* original) {
        SCOPED_TRACE(original->name);
        World::BeginBuild();
        GameObject* copy = Instantiate(original);
        auto expected = Described(original);
        expected[""]["name"] = original->name + "(Clone)";
        const auto copied = Described(copy);
        ASSERT_EQ(copied.size(), expected.size());
        for (auto& [place, object] : expected) {
            SCOPED_TRACE("object " + place);
            EXPECT_EQ(copied.at(place).dump(), object.dump());
        }
        DestroyImmediate(copy);
        World::EndBuild();
    }
};
}

TEST_F(Copies, EveryObjectOfTheGameSceneMidGameCopiesWithEveryFieldAndReference) {
    Launch();
    Frames(90);   // the deal settles: pieces in hand, the board's cells linked
    const std::vector<GameObject*> roots = World::Roots();
    ASSERT_GT(roots.size(), 5u);
    for (GameObject* root : roots) ExpectSameCopy(root);
}

TEST_F(Copies, EveryTemplateCopiesWithEveryFieldAndReference) {
    Launch();
    Frames(2);
    const auto names = TemplateNames();
    ASSERT_GT(names.size(), 20u);
    for (const std::string& name : names) {
        GameObject* original = Resources::Load<GameObject>(name);
        ASSERT_NE(original, nullptr) << name;
        ExpectSameCopy(original);
    }
}
