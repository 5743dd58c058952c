#pragma once
// World: owns every GameObject and drives the component lifecycle.
//
// Game code uses the free functions at the bottom (Instantiate, Destroy,
// DestroyImmediate, DontDestroyOnLoad); the frame loop and the scene loader
// use the World's own passes.
//
// Lifecycle rules kept here:
// - A tree that is being built (scene load, Instantiate) holds Awake back
//   until the whole tree exists and its settings are set; then every Awake
//   of the tree runs (execution order, then creation order), and only then
//   every OnEnable. So all Awake of a scene come before any OnEnable or Start.
// - Components of inactive objects awake when the object first becomes active.
// - Deactivating an object calls OnDisable and stops the routines of every
//   component below it; disabling one component only calls its OnDisable.
// - A recycled copy ends as a destroyed one does, and the next Instantiate of
//   its original takes it back instead of building a new one (see Recycle).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"

class Object;
class Component;
class Transform;
struct Vector3;

class World {
public:
    // Objects.
    static GameObject* CreateObject(const std::string& name, GameObject* parent);
    static Component* AddComponent(GameObject* go, std::unique_ptr<Component> c);
    static void Reparent(GameObject* child, GameObject* parent);
    static void SetActive(GameObject* go, bool value);
    static void SetComponentEnabled(Component* c, bool value);
    static GameObject* Instantiate(GameObject* original, Transform* parent, bool worldPositionStays,
                                   const Vector3* position);
    static void Destroy(Object* o);              // at the end of the frame
    static void Recycle(GameObject* copy);       // the same, kept for the next copy of its original
    static size_t RecycledCount(const GameObject* original = nullptr);   // copies kept that way (of that original)
    static void DestroyImmediate(Object* o);
    static void DontDestroyOnLoad(GameObject* go);

    // Scene roots in order (templates and their copies in progress excluded).
    static const std::vector<GameObject*>& Roots();
    static int RootIndexOf(const GameObject* go);
    static void SetRootIndex(GameObject* go, int index);
    static size_t ObjectCount();
    // Depth-first over the scene (roots in order, own object before children).
    static void ForEachObject(const std::function<void(GameObject*)>& visit, bool includeInactive = true);

    // Building a tree with Awake held back until EndBuild.
    static void BeginBuild();
    static void EndBuild();
    static void MarkTemplate(GameObject* root);   // a Resources template: never awakened

    // Frame loop passes.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void FlushDestroyed();
    static void DestroyScene();                  // every object but templates and kept ones
    static void DestroyEverything();             // exit and test teardown
};

// Copies an object tree; references inside it point at the copies.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, Vector3 position, Transform* parent = nullptr);
template <class T> T* Instantiate(T* componentOriginal, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(componentOriginal->gameObject(), parent, false);
    return copy->template GetComponent<T>();
}
void Destroy(Object* o);
// Destroy for a copy that is made again and again (an effect piece): at the
// end of the frame it gets OnDisable and OnDestroy and every Ref to it reads
// empty, as with Destroy, but the world keeps the object, and the next
// Instantiate of the same original takes it back: it gets new instance ids
// and creation numbers, its original's settings and position are copied into
// it again, and it awakes, enables and starts as a new copy does. So it must
// be a copy whose components keep nothing between lives but their settings
// (sprites, bodies, colliders, settings-only game components). The whole tree
// below the copy is kept with it; a copy with a parent, or one that is not a
// copy, is destroyed. A scene change destroys the kept copies.
void Recycle(GameObject* copy);
void DestroyImmediate(Object* o);
void DontDestroyOnLoad(GameObject* go);
