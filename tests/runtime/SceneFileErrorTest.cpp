/*
 * Feeds the scene loader broken scenes and one good one. For the broken ones the error text must
 * name where the mistake is, from the file down to the field, and no object may be left in the
 * world. A table holds the scenes with the pieces of text expected, and one loop runs them all.
 * The good scene then shows that each kind of field, and the object's own transform, arrives with
 * the values written.
 */
#include <gtest/gtest.h>

#include "runtime/core/Fatal.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneLoader.h"
#include "support/RuntimeFixture.h"

namespace {
// One field for each kind of value the scenes below set: whole number, fraction, text, reference
// and vector.
struct Settings : Component {
    COMPONENT(Settings)
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Ref<GameObject> target;
    Vector3 offset;
    void Describe(Fields& f) override {
        f("count", count);
        f("speed", speed);
        f("label", label);
        f("target", target);
        f("offset", offset);
    }
};
REGISTER_COMPONENT(Settings)

class SceneFiles : public RuntimeFixture {};

struct BadCase {
    const char* what;
    const char* scene;
    // Pieces that must all occur in the message, in whatever order. Objects are named by their
    // path, such as "A/B" for a child.
    std::vector<std::string> mustName;
};
}

TEST_F(SceneFiles, AMalformedFileIsReportedByFileObjectComponentAndField) {
    // The large numbers are valid JSON and fail on range alone: 4294967296 is 2^32, which a 32-bit
    // int would wrap to 0, and 1e39 fits a double but lies above the largest float, about 3.4e38.
    const BadCase cases[] = {
        {"not JSON", R"({"objects": [)", {"bad.json", "not valid JSON"}},
        {"no object list", R"({"things": []})", {"bad.json", "\"objects\""}},
        {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {"bad.json", "\"A\"", "Nope"}},
        {"wrong kind", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Settings", "fields": {"count": "three"}}]}]}]})",
         {"bad.json", "\"A/B\"", "Settings", "\"count\"", "whole number"}},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "fields": {"cuont": 3}}]}]})",
         {"\"A\"", "Settings", "\"cuont\""}},
        {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "fields": {"target": "@Nowhere"}}]}]})",
         {"\"A\"", "Settings", "\"target\"", "Nowhere"}},
        {"short vector", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "fields": {"offset": [1]}}]}]})",
         {"\"A\"", "\"offset\""}},
        {"object without name", R"({"objects": [{"components": []}]})", {"bad.json", "\"name\""}},
        {"unknown object key", R"({"objects": [{"name": "A", "positon": [0, 0]}]})", {"\"A\"", "\"positon\""}},
        {"a whole number past an int", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "fields": {"count": 4294967296}}]}]})",
         {"\"A\"", "Settings", "\"count\"", "out of range"}},
        {"a number past any float", R"({"objects": [{"name": "A", "components": [{"type": "Settings", "fields": {"speed": 1e39}}]}]})",
         {"\"A\"", "Settings", "\"speed\"", "out of range"}},
        {"a name that is a number", R"({"objects": [{"name": 3}]})", {"bad.json", "\"name\" must be a text"}},
        {"a rotation past any float", R"({"objects": [{"name": "A", "rotation": 1e39}]})", {"\"A\"", "\"rotation\""}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string message;
        try {
            // With exceptions switched off, parse returns a discarded value for broken text.
            // LoadSceneJson takes JSON already parsed, so that case is turned into the same error
            // type here.
            nlohmann::json j = nlohmann::json::parse(c.scene, nullptr, false);
            if (j.is_discarded()) throw SceneFileError("bad.json: not valid JSON");
            SceneLoader::LoadSceneJson(j, "bad.json");
        } catch (const SceneFileError& e) {
            message = e.what();
        }
        // Empty means that the load went through without an error. Another type of exception is
        // not caught and fails the test by itself.
        ASSERT_FALSE(message.empty());
        for (auto& part : c.mustName) EXPECT_NE(message.find(part), std::string::npos) << message;
        // Also keeps the cases apart: objects left by one would be in the world when the next is
        // loaded.
        EXPECT_TRUE(World::Roots().empty()) << "a failed load leaves nothing behind";
    }
}

TEST_F(SceneFiles, AGoodFileSetsEverySetting) {
    auto roots = SceneLoader::LoadSceneJson(nlohmann::json::parse(R"({"objects": [
        {"name": "T"},
        {"name": "A", "position": [1, 2], "scale": [2, 3], "rotation": 90,
         "components": [{"type": "Settings", "fields": {"count": 3, "speed": 1.5, "label": "hi", "target": "@T", "offset": [1, 2, 3]}}]}]})"),
                                            "good.json");
    // Roots come back in the order of the file: index 0 is "T", index 1 is "A", whose target names
    // the former.
    auto* s = roots[1]->GetComponent<Settings>();
    EXPECT_EQ(s->count, 3);
    EXPECT_FLOAT_EQ(s->speed, 1.5f);
    EXPECT_EQ(s->label, "hi");
    EXPECT_EQ(s->target.get(), roots[0]);
    EXPECT_EQ(s->offset, Vector3(1, 2, 3));
    // The file gives two numbers for the scale, and z stays at 1.
    EXPECT_EQ(roots[1]->transform()->localScale, Vector3(2, 3, 1));
    EXPECT_FLOAT_EQ(roots[1]->transform()->localRotation, 90);
}
