// Recycled copies: they end as destroyed ones do, and the next copy of their
// original is one of them made over, which must behave as a new copy in
// every way the game can see.
#include <gtest/gtest.h>

#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "support/RuntimeFixture.h"

namespace {
// Log of the probes' callbacks in the order they run. It is shared by all tests here, so SetUp
// empties it, and a test clears it again right before the stretch it compares.
std::vector<std::string> calls;

// Writes its callbacks into the shared log, prefixed by its tag. The three fields given to
// Describe are the ones the tests change on a used copy and then expect to find as the original
// has them.
struct RecycleProbe : Component {
    COMPONENT(RecycleProbe)
public:
    std::string tag;
    int count = 0;
    Ref<RecycleProbe> partner;
    void Describe(Fields& f) override {
        f("tag", tag);
        f("count", count);
        f("partner", partner);
    }
    void Awake() override { Note(".Awake"); }
    void OnEnable() override { Note(".OnEnable"); }
    void Start() override { Note(".Start"); }
    void Update() override { Note(".Update"); }
    void OnDisable() override { Note(".OnDisable"); }
    void OnDestroy() override { Note(".OnDestroy"); }

private:
    void Note(const char* step) {
        // The original is named "Piece" and stays silent, while its copies are "Piece(Clone)". A
        // child of the original also passes as "Child", so the tree test clears the log after
        // building it. The name is read at the time of the call: an object still carrying a
        // changed name would log nothing.
        if (gameObject()->name == "Piece(Clone)" || gameObject()->name == "Child")
            calls.push_back(tag + step);   // the copies' lives only
    }
};
REGISTER_COMPONENT(RecycleProbe)

class Recycling : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        calls.clear();
        original = GameObject::Create("Piece");
        // Scale, tag and count differ from their defaults, so a copy reset to plain defaults
        // instead of to the original's values would fail the checks.
        original->transform()->localScale = {0.5f, 0.5f, 1};
        auto* probe = original->AddComponent<RecycleProbe>();
        probe->tag = "copy";
        probe->count = 3;
    }

    // A copy as the game makes one, then changed as its life goes on.
    GameObject* UsedCopy() {
        // Position comes from the call, not from the original. The changes below leave stale
        // values (scale 9, rotation 45, count 99) that would show if a recycled copy were handed
        // out as it was left.
        GameObject* copy = Instantiate(original, Vector3{1, 2, 0});
        copy->transform()->localScale = {9, 9, 9};
        copy->transform()->localRotation = 45;
        copy->GetComponent<RecycleProbe>()->count = 99;
        return copy;
    }

    GameObject* original = nullptr;
};

TEST_F(Recycling, ARecycledCopyEndsAsADestroyedOneAndComesBackAsANewOne) {
    Frames(1);

    // A new copy's life, to compare the recycled one's with.
    calls.clear();
    // The reference life has the same steps as the recycled one below: made, one frame, asked to
    // go, one more frame. The two logs can be compared whole because of this; a frame added to one
    // must be added to the other.
    GameObject* fresh = Instantiate(original, Vector3{1, 2, 0});
    Frames(1);
    Destroy(fresh);
    Frames(1);
    const std::vector<std::string> newCopyLife = calls;

    calls.clear();
    // Counted after the fresh copy is gone and before the next is made, so the count returns to
    // this number once the recycled copy has left the scene.
    size_t objectsBefore = World::ObjectCount();
    GameObject* copy = Instantiate(original, Vector3{1, 2, 0});
    copy->transform()->localScale = {9, 9, 9};
    copy->transform()->localRotation = 45;
    copy->GetComponent<RecycleProbe>()->count = 99;
    // Both Refs are taken in the copy's first life. The object itself is kept and reused, so they
    // have to become empty although its memory stays in use, and stay empty when the same object
    // lives again.
    Ref<GameObject> ref = copy;
    Ref<RecycleProbe> probeRef = copy->GetComponent<RecycleProbe>();
    uint64_t id = copy->GetInstanceID();
    Frames(1);
    Recycle(copy);
    EXPECT_TRUE(ref) << "still there until the frame ends";
    EXPECT_TRUE(copy->IsDestroyRequested());
    Frames(1);
    EXPECT_EQ(calls, newCopyLife) << "it awoke, started, updated and ended as a new copy does";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(World::RecycledCount(), 1u);
    EXPECT_EQ(World::ObjectCount(), objectsBefore) << "a kept copy is not in the scene";
    for (GameObject* root : World::Roots()) EXPECT_NE(root, copy);

    // Made again: the same object, as a new copy made at this moment would be.
    GameObject* other = GameObject::Create("made just before");
    // Made while the copy is kept, so its numbers are higher than those the copy had in its first
    // life. Ids and creation order above these show that the reused copy drew new ones.
    auto* before = other->AddComponent<RecycleProbe>();
    calls.clear();
    GameObject* again = Instantiate(original, Vector3{-3, 4, 0});
    ASSERT_EQ(again, copy) << "the kept copy is taken back";
    EXPECT_EQ(World::RecycledCount(), 0u);
    EXPECT_FALSE(again->IsDestroyRequested());
    EXPECT_GT(again->GetInstanceID(), other->GetInstanceID());
    EXPECT_GT(again->GetInstanceID(), id);
    auto* probe = again->GetComponent<RecycleProbe>();
    EXPECT_GT(probe->creationOrder(), before->creationOrder()) << "drawn and updated after older ones";
    // Inside the object the order of a new copy holds too: the transform takes its id before the
    // probe does.
    EXPECT_GT(probe->GetInstanceID(), again->transform()->GetInstanceID());
    EXPECT_EQ(again->name, "Piece(Clone)");
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(again->transform()->localScale, original->transform()->localScale);
    EXPECT_EQ(again->transform()->localRotation, 0);
    // The position passed to Instantiate wins over both the old copy's place and the original's.
    EXPECT_EQ(again->transform()->position(), (Vector3{-3, 4, 0}));
    EXPECT_EQ(World::Roots().back(), again);
    // The two are the object made just before and the copy taken back, which counts as in the
    // scene again.
    EXPECT_EQ(World::ObjectCount(), objectsBefore + 2);
    EXPECT_FALSE(ref) << "Refs to its last life stay empty";
    // Awake and OnEnable run inside Instantiate; Start and Update wait for the next frame, as the
    // second check shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"copy.Awake", "copy.OnEnable"}));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"copy.Awake", "copy.OnEnable", "copy.Start", "copy.Update"}));
}

TEST_F(Recycling, ACopyRecycledThisFrameIsNotTakenUntilTheFrameEnds) {
    GameObject* copy = UsedCopy();
    Recycle(copy);
    // The recycled copy still belongs to the running frame, so this call has to make another
    // object. Once the frame has ended the first copy is kept, and the next Instantiate takes it,
    // which brings the count from 1 back to 0.
    GameObject* second = Instantiate(original);
    EXPECT_NE(second, copy);
    Frames(1);
    EXPECT_EQ(World::RecycledCount(), 1u);
    EXPECT_EQ(Instantiate(original), copy);
    EXPECT_EQ(World::RecycledCount(), 0u);
}

// A copy with children comes back whole: every object of the tree as the
// original has it (names, active or not, places, settings), references
// inside it to its own parts, and its ids in the order a new copy takes them.
TEST_F(Recycling, ACopysWholeTreeComesBackAsTheOriginalHasIt) {
    GameObject* child = GameObject::Create("Child", original->transform());
    child->transform()->localPosition = {0, 1, 0};
    auto* childProbe = child->AddComponent<RecycleProbe>();
    childProbe->tag = "child";
    GameObject* hidden = GameObject::Create("Hidden", original->transform());
    hidden->SetActive(false);
    // Points from the root to a part of the same tree. In a copy it must lead to the copy's own
    // child, not to the original's.
    original->GetComponent<RecycleProbe>()->partner = childProbe;

    GameObject* copy = Instantiate(original);
    // Children keep the order they were added in: index 0 is "Child", index 1 is "Hidden". The
    // lines below spoil a name, a place, an active flag and a reference, one for each thing the
    // reuse has to restore.
    Transform* copyChild = copy->transform()->Children()[0];
    copyChild->gameObject()->name = "Renamed";
    copyChild->localPosition = {5, 5, 5};
    copy->transform()->Children()[1]->gameObject()->SetActive(true);
    copy->GetComponent<RecycleProbe>()->partner = nullptr;
    Frames(1);
    Recycle(copy);
    Frames(1);
    ASSERT_EQ(World::RecycledCount(original), 1u);
    // Piece, Child and Hidden make three; the kept tree of the same size is not counted. After the
    // reuse it is 3 + 3 = 6.
    EXPECT_EQ(World::ObjectCount(), 3u) << "the original's tree only";

    calls.clear();
    GameObject* again = Instantiate(original);
    ASSERT_EQ(again, copy);
    ASSERT_EQ(again->transform()->Children().size(), 2u);
    GameObject* againChild = again->transform()->Children()[0]->gameObject();
    GameObject* againHidden = again->transform()->Children()[1]->gameObject();
    EXPECT_EQ(againChild->name, "Child");
    EXPECT_EQ(againChild->transform()->localPosition, (Vector3{0, 1, 0}));
    EXPECT_FALSE(againHidden->activeSelf());
    EXPECT_EQ(again->GetComponent<RecycleProbe>()->partner.get(), againChild->GetComponent<RecycleProbe>());
    // Ids run down the tree: an object, then its components, then its first child with its
    // components, then the next child. Creation order of the probes follows the same path.
    EXPECT_GT(againChild->GetInstanceID(), again->GetComponent<RecycleProbe>()->GetInstanceID());
    EXPECT_GT(againHidden->GetInstanceID(), againChild->GetComponent<RecycleProbe>()->GetInstanceID());
    EXPECT_GT(againChild->GetComponent<RecycleProbe>()->creationOrder(), again->GetComponent<RecycleProbe>()->creationOrder());
    EXPECT_EQ(World::ObjectCount(), 6u);
    // Awake runs through the whole tree before the first OnEnable. The "child" entries also need
    // the name and tag to be restored before the callbacks, since the copy's child had been
    // renamed. Hidden has no probe and adds nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"copy.Awake", "child.Awake", "copy.OnEnable", "child.OnEnable"}));
}

TEST_F(Recycling, WhatCannotBeKeptWholeIsDestroyed) {
    GameObject* notACopy = GameObject::Create("plain");
    GameObject* destroyedAfter = UsedCopy();
    GameObject* parent = GameObject::Create("parent");
    GameObject* childCopy = UsedCopy();
    // The three cases are an object that Instantiate did not make, a copy destroyed at once after
    // it was recycled, and a copy that hangs under another object. All end destroyed with nothing
    // kept.
    childCopy->transform()->SetParent(parent->transform());
    size_t objectsBefore = World::ObjectCount();
    for (GameObject* go : {notACopy, destroyedAfter, childCopy}) Recycle(go);
    DestroyImmediate(destroyedAfter);
    Frames(1);
    EXPECT_EQ(World::RecycledCount(), 0u);
    // Five objects exist before: the original, the plain one, the parent and two copies. Three go,
    // and the original and the parent remain.
    EXPECT_EQ(World::ObjectCount(), objectsBefore - 3);
    EXPECT_EQ(parent->transform()->Children().size(), 0u);
}

// A kept copy that no longer has its original's make-up (the copy gained a
// child in its life, or the original a component since) is deleted, and a
// new copy is made.
TEST_F(Recycling, AKeptCopyUnlikeItsOriginalIsNotTakenBack) {
    GameObject* grown = UsedCopy();
    GameObject::Create("child", grown->transform());
    Recycle(grown);
    Frames(1);
    // The grown copy is kept all the same: its make-up is compared when a copy is asked for, not
    // when it is recycled.
    ASSERT_EQ(World::RecycledCount(), 1u);
    GameObject* copy = Instantiate(original);
    EXPECT_TRUE(copy->transform()->Children().empty());
    EXPECT_EQ(World::RecycledCount(), 0u);

    Recycle(copy);
    Frames(1);
    ASSERT_EQ(World::RecycledCount(), 1u);
    original->AddComponent<RecycleProbe>()->tag = "second";
    copy = Instantiate(original);
    // The transform, the first probe and the one just added. Two would mean that the kept copy,
    // made before the original changed, had been handed out.
    EXPECT_EQ(copy->Components().size(), 3u);
    EXPECT_EQ(World::RecycledCount(), 0u) << "the old copy is deleted, not kept";
    EXPECT_EQ(World::ObjectCount(), 2u);
}

TEST_F(Recycling, ASceneChangeDeletesTheKeptCopies) {
    // Copies recycled in the running frame are not taken back before it ends, so the three calls
    // make three different objects, and three are kept.
    for (int i = 0; i < 3; ++i) Recycle(UsedCopy());
    Frames(1);
    ASSERT_EQ(World::RecycledCount(), 3u);
    World::DestroyScene();
    EXPECT_EQ(World::RecycledCount(), 0u);
    EXPECT_EQ(World::ObjectCount(), 0u);
}
}  // namespace
