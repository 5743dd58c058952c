#include "runtime/core/World.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <typeinfo>
#include <unordered_map>

#include "runtime/core/ComponentRegistry.h"
#include "runtime/core/Fatal.h"
#include "runtime/core/Fields.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Routine.h"
#include "runtime/core/ScratchList.h"
#include "runtime/core/Transform.h"

namespace {
// An awoken component in the frame's passes, with whether its class has each
// step of its own, so the passes skip the others without reading them.
struct Updatable {
    Component* component;
    bool update, lateUpdate;
};

struct WorldState {
    std::vector<std::unique_ptr<GameObject>> owned;   // each object knows its slot
    std::vector<GameObject*> roots;          // scene roots in order
    std::vector<GameObject*> templateRoots;  // Resources templates
    std::vector<Updatable> updateList;       // awoken components, sorted by order then creation
    size_t updateListSorted = 0;             // its first entries, in order; the rest were added since
    bool updateListDirty = false;
    std::vector<std::shared_ptr<Object::Lifeline>> pendingStart;
    std::vector<std::vector<Component*>> buildStack;  // components waiting for EndBuild
    std::vector<std::vector<Component*>*> awakening;  // the lists Awaken is going through
    struct Ending {
        std::shared_ptr<Object::Lifeline> life;
        bool recycle;   // kept for the next copy of its original instead of deleted
    };
    std::vector<Ending> pendingDestroy;
    // Ended copies kept for their originals, the last kept at the back. Each
    // holds its tree's objects root first, in the order of a depth-first
    // walk; the ids of their originals are a list of their own, quick to search.
    std::vector<std::vector<std::unique_ptr<GameObject>>> recycled;
    std::vector<uint64_t> recycledOriginals;
    uint64_t nextCreationSeq = 1;
};

// More ended copies than this are deleted: a clear makes at most 32 bursts
// and as many copies of its cells, a second clear may follow while they fly,
// and each of the 64 cells is an original of its own.
constexpr size_t kMaxRecycled = 160;

// Never destroyed: at exit, objects may outlive other statics (renderer
// lists, registries) that their destructors would touch.
WorldState& W() {
    static WorldState* w = new WorldState;
    return *w;
}

bool ByOrder(const Component* a, const Component* b);

void Guarded(Component* c, void (Component::*step)(), const char* stepName) {
    try {
        (c->*step)();
    } catch (const SceneFileError& e) {
        Fatal::Record(e.what());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in ") + c->TypeName() + "." + stepName + " on " +
                        c->gameObject()->Path() + ": " + e.what());
    }
}

void Subtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* t : go->transform()->Children()) Subtree(t->gameObject(), out);
}
}  // namespace

// Private access to the objects' bookkeeping lives in one place.
struct WorldAccess {
    static bool& SelfActive(GameObject* g) { return g->selfActive; }
    static bool& HierarchyActive(GameObject* g) { return g->hierarchyActive; }
    static bool& IsTemplate(GameObject* g) { return g->templateObject; }
    static bool& Kept(GameObject* g) { return g->dontDestroyOnLoad; }
    static auto& Components(GameObject* g) { return g->components; }
    static Transform*& TransformOf(GameObject* g) { return g->transformComponent; }
    static int& OwnedSlot(GameObject* g) { return g->ownedSlot; }
    static Transform*& Parent(Transform* t) { return t->parentTransform; }
    static auto& Children(Transform* t) { return t->children; }
    static GameObject*& Owner(Component* c) { return c->owner; }
    static bool& Enabled(Component* c) { return c->isEnabled; }
    static bool& Awoken(Component* c) { return c->awoken; }
    static bool& Started(Component* c) { return c->started; }
    static bool& Notified(Component* c) { return c->enabledNotified; }
    static int& Order(Component* c) { return c->executionOrder; }
    static uint64_t& Seq(Component* c) { return c->creationSeq; }
    static int& Slot(Component* c) { return c->updateSlot; }
    static bool& NoOwnUpdate(Component* c) { return c->noOwnUpdate; }
    static bool& NoOwnLateUpdate(Component* c) { return c->noOwnLateUpdate; }
    static int RoutineCount(Component* c) { return c->routineCount; }
    static bool& DestroyFlag(Object* o) { return o->destroyRequested; }
    static uint64_t& OriginalId(GameObject* g) { return g->originalId; }
    static void LeaveIdentity(Object* o) { o->LeaveIdentity(); }
    static void TakeNewIdentity(Object* o) { o->TakeNewIdentity(); }
    static GameObject* NewObject(const std::string& n) { return new GameObject(n); }
};
using A = WorldAccess;

namespace {
bool ByOrder(const Component* a, const Component* b) {
    Component* x = const_cast<Component*>(a);
    Component* y = const_cast<Component*>(b);
    if (A::Order(x) != A::Order(y)) return A::Order(x) < A::Order(y);
    return A::Seq(x) < A::Seq(y);
}

// Stable. A copy's few components are sorted in place, a scene's with a buffer.
void SortByOrder(std::vector<Component*>& comps) {
    if (comps.size() > 32) {
        std::stable_sort(comps.begin(), comps.end(), ByOrder);
        return;
    }
    for (size_t i = 1; i < comps.size(); ++i)
        for (size_t j = i; j > 0 && ByOrder(comps[j], comps[j - 1]); --j) std::swap(comps[j], comps[j - 1]);
}

// Sorts `comps` on the way.
// A component that an earlier one's Awake or OnEnable destroys leaves the
// list as it goes (ForgetComponent).
void Awaken(std::vector<Component*>& comps) {
    SortByOrder(comps);
    struct Walking {
        explicit Walking(std::vector<Component*>& list) { W().awakening.push_back(&list); }
        ~Walking() { W().awakening.pop_back(); }
    } walking(comps);
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i];
        if (!c || A::Awoken(c) || !c->gameObject()->activeInHierarchy()) continue;
        A::Awoken(c) = true;
        A::Slot(c) = (int)W().updateList.size();
        W().updateList.push_back({c, !A::NoOwnUpdate(c), !A::NoOwnLateUpdate(c)});
        W().updateListDirty = true;
        W().pendingStart.push_back(c->GetLifeline());
        Guarded(c, &Component::Awake, "Awake");
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i];
        if (!c || !A::Awoken(c) || A::Notified(c) || !c->isActiveAndEnabled()) continue;
        A::Notified(c) = true;
        Guarded(c, &Component::OnEnable, "OnEnable");
    }
}

void NotifyDisabled(Component* c) {
    if (!A::Notified(c)) return;
    A::Notified(c) = false;
    Guarded(c, &Component::OnDisable, "OnDisable");
}

// Recomputes activeInHierarchy below `go`; returns the objects whose value changed.
void RefreshActive(GameObject* go, std::vector<GameObject*>& changed) {
    Transform* p = A::Parent(go->transform());
    bool parentActive = p ? p->gameObject()->activeInHierarchy() : true;
    bool now = A::SelfActive(go) && parentActive;
    if (now == A::HierarchyActive(go)) return;
    A::HierarchyActive(go) = now;
    changed.push_back(go);
    for (Transform* t : go->transform()->Children()) RefreshActive(t->gameObject(), changed);
}

void ApplyActiveChange(const std::vector<GameObject*>& changed) {
    if (changed.empty()) return;
    if (!changed.front()->activeInHierarchy()) {
        std::vector<Component*> comps;
        for (GameObject* g : changed)
            for (auto& c : A::Components(g)) comps.push_back(c.get());
        for (Component* c : comps) NotifyDisabled(c);
        for (Component* c : comps) RoutineScheduler::StopAllOf(c);
        return;
    }
    std::vector<Component*> comps;
    for (GameObject* g : changed)
        for (auto& c : A::Components(g)) comps.push_back(c.get());
    Awaken(comps);
}

void RemoveFromList(std::vector<GameObject*>& list, GameObject* go) {
    auto it = std::find(list.begin(), list.end(), go);
    if (it != list.end()) list.erase(it);
}

void Own(GameObject* go) {
    A::OwnedSlot(go) = (int)W().owned.size();
    W().owned.emplace_back(go);
}

// Takes the object out of the world's list; the last one takes its slot.
std::unique_ptr<GameObject> TakeOwned(GameObject* go) {
    auto& owned = W().owned;
    int slot = A::OwnedSlot(go);
    if (slot < 0 || slot >= (int)owned.size() || owned[slot].get() != go) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(owned[slot]);
    if (slot != (int)owned.size() - 1) {
        owned[slot] = std::move(owned.back());
        A::OwnedSlot(owned[slot].get()) = slot;
    }
    owned.pop_back();
    A::OwnedSlot(go) = -1;
    return taken;
}

// Deletes the object.
void Disown(GameObject* go) { TakeOwned(go); }

void ForgetComponent(Component* c) {
    int slot = A::Slot(c);
    if (slot >= 0 && slot < (int)W().updateList.size() && W().updateList[slot].component == c) {
        W().updateList[slot].component = nullptr;
        W().updateListDirty = true;
    }
    A::Slot(c) = -1;
    for (auto& pending : W().buildStack) std::replace(pending.begin(), pending.end(), c, (Component*)nullptr);
    for (auto* walked : W().awakening) std::replace(walked->begin(), walked->end(), c, (Component*)nullptr);
}

// Order and creation never change and no two components share both, so the
// list is the sorted part left from the last rebuild (less the removed) merged
// with the few added since, sorted on their own: the same list a full sort
// gives, without sorting the whole scene's components again each time one is
// added. The entries ahead of the first removed one and of the place the
// first added one goes keep their places and slots: only the rest is touched.
void RebuildUpdateList() {
    auto& list = W().updateList;
    if (!W().updateListDirty) return;
    const auto removed = [](const Updatable& u) { return !u.component; };
    const auto inOrder = [](const Updatable& a, const Updatable& b) { return ByOrder(a.component, b.component); };
    const auto sortedEnd = list.begin() + (std::ptrdiff_t)std::min(W().updateListSorted, list.size());
    const auto firstRemoved = std::find_if(list.begin(), sortedEnd, removed);
    const auto keptSorted = std::remove_if(firstRemoved, sortedEnd, removed);
    const auto addedEnd = std::remove_if(sortedEnd, list.end(), removed);
    const auto added = std::move(sortedEnd, addedEnd, keptSorted);
    list.erase(added, list.end());
    std::sort(keptSorted, list.end(), inOrder);
    auto unchangedEnd = firstRemoved;
    if (keptSorted != list.end()) unchangedEnd = std::upper_bound(list.begin(), firstRemoved, *keptSorted, inOrder);
    std::inplace_merge(unchangedEnd, keptSorted, list.end(), inOrder);
    for (size_t i = (size_t)(unchangedEnd - list.begin()); i < list.size(); ++i) A::Slot(list[i].component) = (int)i;
    W().updateListSorted = list.size();
    W().updateListDirty = false;
}

void DeleteTree(GameObject* go, std::vector<GameObject*>& tree);

// Marks `go`'s tree and its components as ending, gathering both in order.
void MarkEnding(GameObject* go, std::vector<GameObject*>& tree, std::vector<Component*>& comps) {
    Subtree(go, tree);
    for (GameObject* g : tree) {
        A::DestroyFlag(g) = true;
        for (auto& c : A::Components(g)) {
            A::DestroyFlag(c.get()) = true;
            comps.push_back(c.get());
        }
    }
}

// What every ending component gets, a destroyed or a recycled one.
void EndLives(const std::vector<Component*>& comps) {
    for (Component* c : comps) NotifyDisabled(c);
    for (Component* c : comps) RoutineScheduler::StopAllOf(c);
    for (Component* c : comps)
        if (A::Awoken(c)) Guarded(c, &Component::OnDestroy, "OnDestroy");
}

// `go` must be alive; callbacks may destroy it (or anything else) on the way.
void DestroyObjectNow(GameObject* go) {
    if (!go) return;
    const std::shared_ptr<Object::Lifeline> life = go->GetLifeline();
    ScratchList<GameObject*> objects;
    ScratchList<Component*> components;
    auto& tree = objects.list;
    auto& comps = components.list;
    MarkEnding(go, tree, comps);
    EndLives(comps);
    if (!life->target) return;
    tree.clear();
    DeleteTree(go, tree);
}

// Detaches the root of an ended tree from whatever holds it and deletes the
// tree; `tree` is an empty list to gather it in.
void DeleteTree(GameObject* go, std::vector<GameObject*>& tree) {
    if (Transform* p = A::Parent(go->transform())) {
        auto& s = A::Children(p);
        s.erase(std::remove(s.begin(), s.end(), go->transform()), s.end());
        A::Parent(go->transform()) = nullptr;
    } else {
        RemoveFromList(W().roots, go);
        RemoveFromList(W().templateRoots, go);
    }
    Subtree(go, tree);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = *it;
        for (auto& c : A::Components(g)) ForgetComponent(c.get());
        A::Components(g).clear();
        Disown(g);
    }
}

// A copy that is kept whole: a scene root of its own.
bool Recyclable(GameObject* go) {
    return A::OriginalId(go) != 0 && !go->isTemplate() && !A::Parent(go->transform());
}

// Deletes a kept tree as DeleteTree does: children first, each object's components before it.
void DeleteKept(std::vector<std::unique_ptr<GameObject>>& tree) {
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        A::Components(it->get()).clear();
        it->reset();
    }
}

// Ends the copy's tree as DestroyObjectNow does, then keeps it for
// TakeRecycled: out of the scene, and every Ref to it reads empty.
void RecycleNow(GameObject* go) {
    if (!Recyclable(go) || W().recycled.size() >= kMaxRecycled) {
        DestroyObjectNow(go);
        return;
    }
    const std::shared_ptr<Object::Lifeline> life = go->GetLifeline();
    ScratchList<GameObject*> objects, objectsAfter;
    ScratchList<Component*> components;
    auto& tree = objects.list;
    auto& comps = components.list;
    MarkEnding(go, tree, comps);
    EndLives(comps);
    if (!life->target) return;
    auto& after = objectsAfter.list;
    Subtree(go, after);
    if (!Recyclable(go) || after != tree) {   // a callback changed the tree: it goes as a destroyed one
        after.clear();
        DeleteTree(go, after);
        return;
    }
    RemoveFromList(W().roots, go);
    std::vector<std::unique_ptr<GameObject>> kept;
    kept.reserve(tree.size());
    for (GameObject* g : tree) {
        A::DestroyFlag(g) = false;
        A::LeaveIdentity(g);
        for (auto& c : A::Components(g)) {
            Component* k = c.get();
            ForgetComponent(k);
            A::DestroyFlag(k) = false;
            A::LeaveIdentity(k);
            if (k != g->transform()) A::Awoken(k) = A::Started(k) = A::Notified(k) = false;
        }
        kept.push_back(TakeOwned(g));
    }
    W().recycled.push_back(std::move(kept));
    W().recycledOriginals.push_back(A::OriginalId(go));
}

void DeleteRecycled() {
    auto kept = std::move(W().recycled);
    W().recycled.clear();
    W().recycledOriginals.clear();
    for (auto& tree : kept) DeleteKept(tree);
}

void DestroyComponentNow(Component* c) {
    if (dynamic_cast<Transform*>(c)) return;   // an object always keeps its transform
    GameObject* go = c->gameObject();
    A::DestroyFlag(c) = true;
    NotifyDisabled(c);
    RoutineScheduler::StopAllOf(c);
    if (A::Awoken(c)) Guarded(c, &Component::OnDestroy, "OnDestroy");
    ForgetComponent(c);
    auto& comps = A::Components(go);
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) { comps.erase(it); break; }
}

// Settings copy for Instantiate: a reference into the copied tree goes to the
// copy of its target, any other keeps its target. Through JSON, references
// are written as instance ids and read back the same way.
class CopyContext : public FieldContext {
public:
    // The tree's objects and components, original then copy, while its structure is copied.
    void Map(Object* original, Object* copy) { copies.list.push_back({original->GetInstanceID(), copy}); }
    // Once the structure is complete: copies are looked up from then on.
    void Seal() {
        std::sort(copies.list.begin(), copies.list.end(), [](const Pair& a, const Pair& b) { return a.id < b.id; });
    }
    Json SaveRef(Object* target) override {
        if (!target) return Json();
        if (!CopyOf(target->GetInstanceID())) outside[target->GetInstanceID()] = target;
        return Json{{"$id", target->GetInstanceID()}};
    }
    Object* LoadRef(const Json& v) override {
        if (v.is_null()) return nullptr;
        uint64_t id = v.at("$id").get<uint64_t>();
        if (Object* copy = CopyOf(id)) return copy;
        auto it = outside.find(id);
        return it != outside.end() ? it->second : nullptr;
    }
    Object* CopyRef(Object* target) override {
        if (!target) return nullptr;
        Object* copy = CopyOf(target->GetInstanceID());
        return copy ? copy : target;
    }

private:
    struct Pair {
        uint64_t id;
        Object* copy;
    };
    Object* CopyOf(uint64_t id) const {
        auto& list = copies.list;
        auto it = std::lower_bound(list.begin(), list.end(), id, [](const Pair& p, uint64_t v) { return p.id < v; });
        return it != list.end() && it->id == id ? it->copy : nullptr;
    }
    ScratchList<Pair> copies;
    std::unordered_map<uint64_t, Object*> outside;   // targets outside the tree written to JSON
};

struct CopiedComponent {
    Component* original;
    Component* copy;
    const ComponentType* type;
};

// Field by field, each from the same place in the original, when both are of
// the same class and every setting lives inside the component; else through
// JSON, which then sets every field again. Both give the copy the same values.
void CopySettings(const CopiedComponent& pair, CopyContext& ctx) {
    if (typeid(*pair.original) == typeid(*pair.copy)) {
        try {
            Fields copy = Fields::CopyingFrom(dynamic_cast<const void*>(pair.original), dynamic_cast<void*>(pair.copy),
                                              pair.type->size, &ctx);
            pair.copy->Describe(copy);
            return;
        } catch (const FieldCopyMismatch&) {
        }
    }
    Json data = Json::object();
    Fields save(Fields::Mode::Save, data, &ctx);
    pair.original->Describe(save);
    Fields load(Fields::Mode::Load, data, &ctx);
    pair.copy->Describe(load);
}

GameObject* NewObject(const std::string& name, GameObject* parent, size_t components);
Component* AddOfType(GameObject* go, std::unique_ptr<Component> c, const ComponentType* type);

GameObject* CopyStructure(GameObject* src, const std::string& name, GameObject* parent, CopyContext& ctx,
                          std::vector<CopiedComponent>& pairs) {
    GameObject* dst = NewObject(name, parent, A::Components(src).size());
    A::SelfActive(dst) = src->activeSelf();
    A::HierarchyActive(dst) = src->activeSelf() && (!parent || parent->activeInHierarchy());
    Transform* st = src->transform();
    Transform* dt = dst->transform();
    A::Children(dt).reserve(st->Children().size());
    dt->localPosition = st->localPosition;
    dt->localScale = st->localScale;
    dt->localRotation = st->localRotation;
    ctx.Map(src, dst);
    ctx.Map(st, dt);
    for (auto& c : A::Components(src)) {
        if (c.get() == st) continue;
        const ComponentType* type = ComponentRegistry::OfTypeName(c->TypeName());
        if (!type) continue;
        Component* copy = AddOfType(dst, type->create(), type);
        A::Enabled(copy) = c->enabled();
        ctx.Map(c.get(), copy);
        pairs.push_back({c.get(), copy, type});
    }
    for (Transform* child : st->Children()) {
        GameObject* original = child->gameObject();
        CopyStructure(original, original->name, dst, ctx, pairs);
    }
    return dst;
}

// The name Instantiate gives a copy, compared without making it.
bool IsCopyName(const std::string& name, const std::string& original) {
    static const std::string kSuffix = "(Clone)";
    return name.size() == original.size() + kSuffix.size() && name.compare(0, original.size(), original) == 0 &&
           name.compare(original.size(), std::string::npos, kSuffix) == 0;
}

// The kept tree, from `next` on, has the original's shape: the same
// components in the same order on every object, the same children.
bool SameMakeUp(GameObject* original, const std::vector<std::unique_ptr<GameObject>>& tree, size_t& next) {
    if (next >= tree.size()) return false;
    GameObject* copy = tree[next++].get();
    auto& from = A::Components(original);
    auto& to = A::Components(copy);
    if (from.size() != to.size()) return false;
    for (size_t i = 0; i < from.size(); ++i) {
        const char* a = from[i]->TypeName();
        const char* b = to[i]->TypeName();
        if (a != b && std::strcmp(a, b) != 0) return false;   // one class, one name: mostly the same text
    }
    auto& fromChildren = original->transform()->Children();
    auto& toChildren = copy->transform()->Children();
    if (fromChildren.size() != toChildren.size()) return false;
    for (size_t i = 0; i < fromChildren.size(); ++i)
        if (next >= tree.size() || toChildren[i]->gameObject() != tree[next].get() ||
            !SameMakeUp(fromChildren[i]->gameObject(), tree, next))
            return false;
    return true;
}

// A kept copy made over as CopyStructure makes a new one: instance ids and
// creation numbers taken in the same order, back in the world's list (the
// root last of the roots), waiting for Awake in the build.
void Revive(GameObject* src, GameObject* dst, GameObject* parent, CopyContext& ctx,
            std::vector<CopiedComponent>& pairs) {
    A::TakeNewIdentity(dst);
    if (parent ? dst->name != src->name : !IsCopyName(dst->name, src->name))
        dst->name = parent ? src->name : src->name + "(Clone)";
    A::SelfActive(dst) = src->activeSelf();
    A::HierarchyActive(dst) = src->activeSelf() && (!parent || parent->activeInHierarchy());
    A::IsTemplate(dst) = false;
    A::Kept(dst) = false;
    Transform* st = src->transform();
    Transform* dt = dst->transform();
    A::TakeNewIdentity(dt);
    dt->localPosition = st->localPosition;
    dt->localScale = st->localScale;
    dt->localRotation = st->localRotation;
    ctx.Map(src, dst);
    ctx.Map(st, dt);
    auto& from = A::Components(src);
    auto& to = A::Components(dst);
    for (size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() == st) continue;
        Component* copy = to[i].get();
        A::TakeNewIdentity(copy);
        A::Seq(copy) = W().nextCreationSeq++;
        A::Enabled(copy) = from[i]->enabled();
        W().buildStack.back().push_back(copy);
        ctx.Map(from[i].get(), copy);
        pairs.push_back({from[i].get(), copy, ComponentRegistry::OfTypeName(from[i]->TypeName())});
    }
    auto& fromChildren = st->Children();
    auto& toChildren = dt->Children();
    for (size_t i = 0; i < fromChildren.size(); ++i)
        Revive(fromChildren[i]->gameObject(), toChildren[i]->gameObject(), dst, ctx, pairs);
}

// The last kept copy of `original`, made over; null when there is none.
GameObject* TakeRecycled(GameObject* original, CopyContext& ctx, std::vector<CopiedComponent>& pairs) {
    auto& ids = W().recycledOriginals;
    const uint64_t id = original->GetInstanceID();
    for (size_t i = ids.size(); i-- > 0;) {
        if (ids[i] != id) continue;
        std::vector<std::unique_ptr<GameObject>> tree = std::move(W().recycled[i]);
        W().recycled.erase(W().recycled.begin() + (std::ptrdiff_t)i);
        ids.erase(ids.begin() + (std::ptrdiff_t)i);
        size_t next = 0;
        if (!SameMakeUp(original, tree, next) || next != tree.size()) {
            DeleteKept(tree);   // the original changed since: no longer its copy
            continue;
        }
        GameObject* root = tree.front().get();
        for (auto& g : tree) Own(g.release());
        W().roots.push_back(root);
        Revive(original, root, nullptr, ctx, pairs);
        return root;
    }
    return nullptr;
}
}  // namespace

GameObject* World::CreateObject(const std::string& name, GameObject* parent) { return NewObject(name, parent, 1); }

namespace {
// An object with room for `components` components (its transform included).
GameObject* NewObject(const std::string& name, GameObject* parent, size_t components) {
    GameObject* go = A::NewObject(name);
    Own(go);
    auto t = std::make_unique<Transform>();
    A::Owner(t.get()) = go;
    A::TransformOf(go) = t.get();
    A::Awoken(t.get()) = true;
    A::Components(go).reserve(components);
    A::Components(go).push_back(std::move(t));
    if (parent) {
        A::Parent(go->transform()) = parent->transform();
        A::Children(parent->transform()).push_back(go->transform());
        A::HierarchyActive(go) = parent->activeInHierarchy();
        A::IsTemplate(go) = parent->isTemplate();
    } else {
        W().roots.push_back(go);
    }
    return go;
}
}  // namespace

Component* World::AddComponent(GameObject* go, std::unique_ptr<Component> c) {
    const ComponentType* type = ComponentRegistry::OfTypeName(c->TypeName());
    return AddOfType(go, std::move(c), type);
}

namespace {
// `type` is the class `c` is registered as, if any.
Component* AddOfType(GameObject* go, std::unique_ptr<Component> c, const ComponentType* type) {
    Component* raw = c.get();
    A::Owner(raw) = go;
    A::Order(raw) = type ? type->executionOrder : 0;
    A::NoOwnUpdate(raw) = type && !type->ownUpdate;
    A::NoOwnLateUpdate(raw) = type && !type->ownLateUpdate;
    A::Seq(raw) = W().nextCreationSeq++;
    A::Components(go).push_back(std::move(c));
    if (go->isTemplate()) return raw;
    if (!W().buildStack.empty()) W().buildStack.back().push_back(raw);
    else {
        std::vector<Component*> added{raw};
        Awaken(added);
    }
    return raw;
}
}  // namespace

void World::Reparent(GameObject* child, GameObject* parent) {
    Transform* t = child->transform();
    if (Transform* old = A::Parent(t)) {
        auto& s = A::Children(old);
        s.erase(std::remove(s.begin(), s.end(), t), s.end());
    } else {
        RemoveFromList(W().roots, child);
        RemoveFromList(W().templateRoots, child);
    }
    A::Parent(t) = parent ? parent->transform() : nullptr;
    if (parent) A::Children(parent->transform()).push_back(t);
    else if (child->isTemplate()) W().templateRoots.push_back(child);
    else W().roots.push_back(child);
    std::vector<GameObject*> changed;
    RefreshActive(child, changed);
    ApplyActiveChange(changed);
}

void World::SetActive(GameObject* go, bool value) {
    if (A::SelfActive(go) == value) return;
    A::SelfActive(go) = value;
    if (go->isTemplate()) return;
    std::vector<GameObject*> changed;
    RefreshActive(go, changed);
    ApplyActiveChange(changed);
}

void World::SetComponentEnabled(Component* c, bool value) {
    if (A::Enabled(c) == value) return;
    A::Enabled(c) = value;
    if (c->gameObject()->isTemplate() || !A::Awoken(c)) return;
    if (value && c->gameObject()->activeInHierarchy()) {
        A::Notified(c) = true;
        Guarded(c, &Component::OnEnable, "OnEnable");
    } else if (!value) {
        NotifyDisabled(c);
    }
}

GameObject* World::Instantiate(GameObject* original, Transform* parent, bool worldPositionStays,
                               const Vector3* position) {
    if (!original) return nullptr;
    BeginBuild();
    CopyContext ctx;
    ScratchList<CopiedComponent> copied;
    auto& pairs = copied.list;
    GameObject* copy = TakeRecycled(original, ctx, pairs);
    if (!copy) copy = CopyStructure(original, original->name + "(Clone)", nullptr, ctx, pairs);
    A::OriginalId(copy) = original->GetInstanceID();
    ctx.Seal();
    A::IsTemplate(copy) = false;
    for (auto& pair : pairs) CopySettings(pair, ctx);
    if (parent) copy->transform()->SetParent(parent, worldPositionStays);
    if (position) copy->transform()->SetPosition(*position);
    EndBuild();
    return copy;
}

void World::Destroy(Object* o) {
    if (!o || o->IsDestroyRequested()) return;
    A::DestroyFlag(o) = true;
    W().pendingDestroy.push_back({o->GetLifeline(), false});
}

void World::Recycle(GameObject* copy) {
    if (!copy || copy->IsDestroyRequested()) return;
    A::DestroyFlag(copy) = true;
    W().pendingDestroy.push_back({copy->GetLifeline(), true});
}

size_t World::RecycledCount(const GameObject* original) {
    if (!original) return W().recycled.size();
    auto& ids = W().recycledOriginals;
    return (size_t)std::count(ids.begin(), ids.end(), original->GetInstanceID());
}

void World::DestroyImmediate(Object* o) {
    if (!o) return;
    if (auto* go = dynamic_cast<GameObject*>(o)) DestroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
    while (Transform* p = go->transform()->parent()) go = p->gameObject();   // only roots are kept
    A::Kept(go) = true;
}

const std::vector<GameObject*>& World::Roots() { return W().roots; }

int World::RootIndexOf(const GameObject* go) {
    auto& r = W().roots;
    return (int)(std::find(r.begin(), r.end(), go) - r.begin());
}

void World::SetRootIndex(GameObject* go, int index) {
    auto& r = W().roots;
    RemoveFromList(r, go);
    index = std::clamp(index, 0, (int)r.size());
    r.insert(r.begin() + index, go);
}

size_t World::ObjectCount() { return W().owned.size(); }

void World::ForEachObject(const std::function<void(GameObject*)>& visit, bool includeInactive) {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!includeInactive && !g->activeInHierarchy()) return;
        visit(g);
        for (Transform* t : g->transform()->Children()) walk(t->gameObject());
    };
    auto roots = W().roots;
    for (GameObject* g : roots) walk(g);
}

void World::BeginBuild() { W().buildStack.push_back(Scratch<Component*>::Take()); }

void World::EndBuild() {
    std::vector<Component*> pending = std::move(W().buildStack.back());
    W().buildStack.pop_back();
    pending.erase(std::remove(pending.begin(), pending.end(), nullptr), pending.end());
    pending.erase(std::remove_if(pending.begin(), pending.end(),
                                 [](Component* c) { return c->gameObject()->isTemplate(); }),
                  pending.end());
    if (!W().buildStack.empty()) {   // a build inside a build: the outer one awakens
        auto& outer = W().buildStack.back();
        outer.insert(outer.end(), pending.begin(), pending.end());
    } else {
        Awaken(pending);
    }
    Scratch<Component*>::GiveBack(std::move(pending));
}

void World::MarkTemplate(GameObject* root) {
    std::vector<GameObject*> tree;
    Subtree(root, tree);
    for (GameObject* g : tree) A::IsTemplate(g) = true;
    if (!A::Parent(root->transform())) {
        RemoveFromList(W().roots, root);
        if (std::find(W().templateRoots.begin(), W().templateRoots.end(), root) == W().templateRoots.end())
            W().templateRoots.push_back(root);
    }
}

void World::RunStarts() {
    // Starting may create components that must also start before their first Update.
    while (true) {
        std::vector<Component*> ready;
        // The disabled wait in place, in their order; the rest leave the list.
        auto& pending = W().pendingStart;
        size_t waiting = 0;
        for (auto& life : pending) {
            auto* c = static_cast<Component*>(life->target);
            if (!c || A::Started(c)) continue;
            if (c->isActiveAndEnabled()) ready.push_back(c);
            else {
                if (&pending[waiting] != &life) pending[waiting] = std::move(life);
                ++waiting;
            }
        }
        pending.erase(pending.begin() + (std::ptrdiff_t)waiting, pending.end());
        if (ready.empty()) return;
        SortByOrder(ready);
        std::vector<std::shared_ptr<Object::Lifeline>> lives;
        lives.reserve(ready.size());
        for (Component* c : ready) lives.push_back(c->GetLifeline());
        for (size_t i = 0; i < ready.size(); ++i) {
            if (!lives[i]->target || A::Started(ready[i])) continue;
            if (!ready[i]->isActiveAndEnabled()) { W().pendingStart.push_back(lives[i]); continue; }
            A::Started(ready[i]) = true;
            Guarded(ready[i], &Component::Start, "Start");
        }
    }
}

namespace {
// Components added during the pass wait for the next frame; removed ones leave a null slot.
void RunPass(void (Component::*step)(), bool Updatable::*hasStep, const char* stepName) {
    RebuildUpdateList();
    auto& list = W().updateList;
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        if (!(list[i].*hasStep)) continue;
        Component* c = list[i].component;
        if (c && A::Started(c) && c->isActiveAndEnabled()) Guarded(c, step, stepName);
    }
}
}

void World::RunUpdates() { RunPass(&Component::Update, &Updatable::update, "Update"); }
void World::RunLateUpdates() { RunPass(&Component::LateUpdate, &Updatable::lateUpdate, "LateUpdate"); }

void World::FlushDestroyed() {
    while (!W().pendingDestroy.empty()) {
        auto pending = std::move(W().pendingDestroy);
        W().pendingDestroy.clear();
        for (auto& ending : pending) {
            Object* target = ending.life->target;
            if (!target) continue;
            if (ending.recycle) RecycleNow(static_cast<GameObject*>(target));
            else DestroyImmediate(target);
        }
    }
}

namespace {
// A root's destruction may destroy other roots: each is looked at through its lifeline.
std::vector<std::shared_ptr<Object::Lifeline>> RootLives() {
    std::vector<std::shared_ptr<Object::Lifeline>> lives;
    lives.reserve(W().roots.size());
    for (GameObject* g : W().roots) lives.push_back(g->GetLifeline());
    return lives;
}
}

void World::DestroyScene() {
    for (auto& life : RootLives())
        if (auto* g = static_cast<GameObject*>(life->target); g && !A::Kept(g)) DestroyObjectNow(g);
    W().pendingDestroy.clear();
    DeleteRecycled();
}

void World::DestroyEverything() {
    Resources::UnloadAll();
    for (auto& life : RootLives())
        if (life->target) DestroyObjectNow(static_cast<GameObject*>(life->target));
    W().pendingDestroy.clear();
    DeleteRecycled();
    W().pendingStart.clear();
    RebuildUpdateList();
}

GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays) {
    return World::Instantiate(original, parent, worldPositionStays, nullptr);
}

GameObject* Instantiate(GameObject* original, Vector3 position, Transform* parent) {
    return World::Instantiate(original, parent, false, &position);
}

void Destroy(Object* o) { World::Destroy(o); }
void Recycle(GameObject* copy) { World::Recycle(copy); }
void DestroyImmediate(Object* o) { World::DestroyImmediate(o); }
void DontDestroyOnLoad(GameObject* go) { World::DontDestroyOnLoad(go); }
