/*
 * Checks what happens to references when objects are destroyed, copied or moved to another parent.
 * A component holding several kinds of Ref is loaded from JSON and copied, once with plain fields
 * and once through text, and both ways must give the same result. References into the copied tree
 * have to lead to the copy's parts, while those pointing outside stay as they were. A last test
 * follows a position through a change of parent.
 */
#include <gtest/gtest.h>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/SceneLoader.h"
#include "support/RuntimeFixture.h"

namespace {
struct Linked : Component {
    COMPONENT(Linked)
public:
    // The fields cover an object and a component inside the copied tree, an object outside it, and
    // a list of references that has to be remapped entry by entry.
    Ref<GameObject> inside;
    Ref<Linked> sibling;
    Ref<GameObject> outside;
    std::vector<Ref<Linked>> all;
    int number = 0;
    void Describe(Fields& f) override {
        f("inside", inside);
        f("sibling", sibling);
        f("outside", outside);
        f("all", all);
        f("number", number);
    }
};
REGISTER_COMPONENT(Linked)

// A value made up inside Describe: this one is copied through JSON.
struct LinkedByText : Linked {
    COMPONENT(LinkedByText)
public:
    void Describe(Fields& f) override {
        Linked::Describe(f);
        // A local with no place in the component: for number 7 it is 14 and is gone when Describe
        // returns.
        int twice = 2 * number;
        f("twice", twice);
    }
};
REGISTER_COMPONENT(LinkedByText)

std::string WithType(std::string text, const std::string& type) {
    // The search goes on from the spot just replaced, so type must not itself contain TYPE, or the
    // loop would not end.
    for (size_t at = text.find("TYPE"); at != std::string::npos; at = text.find("TYPE", at)) text.replace(at, 4, type);
    return text;
}

class RefsAndCopies : public RuntimeFixture {};
}

TEST_F(RefsAndCopies, ARefReadsEmptyAfterEitherKindOfDestruction) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Linked* la = a->AddComponent<Linked>();
    Ref<GameObject> ra = a, rb = b;
    Ref<Linked> rla = la;
    DestroyImmediate(b);
    EXPECT_FALSE(rb);
    EXPECT_EQ(rb.get(), nullptr);
    Destroy(a);
    // Destroy takes effect when the frame ends, so the Ref still reads as set here;
    // DestroyImmediate above emptied its Ref at once.
    EXPECT_TRUE(ra);
    Frames(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rla);   // components go with their object
}

TEST_F(RefsAndCopies, InstantiateRemapsReferencesInsideTheCopyAndKeepsTheOthers) {
    for (std::string type : {"Linked", "LinkedByText"}) {
        SCOPED_TRACE(type);
        // "@Root/Kid:TYPE" names a component and "@Root/Kid" an object. The second form also
        // stands in the list of component Refs, where it gives the object's component of that
        // kind.
        auto roots = SceneLoader::LoadSceneJson(nlohmann::json::parse(WithType(R"({"objects": [
            {"name": "Far"},
            {"name": "Root", "components": [{"type": "TYPE", "fields": {
                "inside": "@Root/Kid", "sibling": "@Root/Kid:TYPE", "outside": "@Far",
                "all": ["@Root:TYPE", "@Root/Kid"], "number": 7}}],
             "children": [{"name": "Kid", "position": [1, 2, 0], "components": [{"type": "TYPE"}]}]}]})", type)),
                                                "copy.json");
        GameObject* root = roots[1];
        GameObject* copy = Instantiate(root);
        Linked* lc = copy->GetComponent<Linked>();
        GameObject* kidCopy = copy->transform()->Find("Kid")->gameObject();
        // GetComponent<Linked> also finds the derived type, so this makes sure the pass really
        // tests the type it names.
        ASSERT_EQ(lc->TypeName(), type);
        EXPECT_EQ(lc->inside.get(), kidCopy);
        EXPECT_EQ(lc->sibling.get(), kidCopy->GetComponent<Linked>());
        EXPECT_EQ(lc->outside.get(), roots[0]);
        ASSERT_EQ(lc->all.size(), 2u);
        EXPECT_EQ(lc->all[0].get(), lc);
        EXPECT_EQ(lc->all[1].get(), kidCopy->GetComponent<Linked>());
        EXPECT_EQ(lc->number, 7);
        EXPECT_EQ(kidCopy->transform()->localPosition, Vector3(1, 2, 0));
        // The next pass loads the same names again, so both trees are removed first.
        for (GameObject* g : roots) DestroyImmediate(g);
        DestroyImmediate(copy);
    }
}

TEST_F(RefsAndCopies, WorldPositionSurvivesReparentingWhenAsked) {
    GameObject* p = GameObject::Create("p");
    p->transform()->localPosition = {10, 0, 0};
    p->transform()->localScale = {2, 2, 1};
    GameObject* c = GameObject::Create("c");
    c->transform()->localPosition = {4, 4, 0};
    c->transform()->SetParent(p->transform(), true);
    EXPECT_EQ(c->transform()->position(), Vector3(4, 4, 0));
    // The parent sits at 10 with scale 2, so staying at world (4, 4) needs local x = (4 - 10) / 2
    // = -3 and y = (4 - 0) / 2 = 2. Detaching with false keeps those local numbers, which then
    // become the world position.
    EXPECT_EQ(c->transform()->localPosition, Vector3(-3, 2, 0));
    c->transform()->SetParent(nullptr, false);
    EXPECT_EQ(c->transform()->position(), Vector3(-3, 2, 0));
}
