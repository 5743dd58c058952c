#pragma once
// Component: a behaviour attached to a GameObject.
//
// Lifecycle, called by the runtime (see docs/architecture.md for the frame order):
//   Awake      when created (scene load, AddComponent, Instantiate), once the object is active
//   OnEnable   after Awake and whenever the component becomes active and enabled
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  when it stops being active and enabled
//   OnDestroy  when it is destroyed (only if it had awoken)
//
// Each class declares itself with COMPONENT(Name) inside the class and
// REGISTER_COMPONENT(Name) in its .cpp; a class may set
// `static constexpr int executionOrder = N;` (lower runs first, default 0).
#include <string>
#include <vector>

#include "runtime/core/ComponentRegistry.h"
#include "runtime/core/Object.h"
#include "runtime/core/Routine.h"

class GameObject;
class Transform;
class Fields;

#define COMPONENT(Type)                                         \
public:                                                         \
    static constexpr const char* kTypeName = #Type;             \
    const char* TypeName() const override { return kTypeName; } \
                                                                \
private:

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;
    const std::string& name() const;
    virtual const char* TypeName() const = 0;

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Rises with every component the world adds: ties in drawing order go to the older one.
    uint64_t creationOrder() const { return creationSeq; }

    // Settings and click handlers, described once for scene files, copies and dumps.
    virtual void Describe(Fields&) {}
    // The scene's data cannot work (an object the component needs is missing):
    // throws SceneFileError naming the scene file, this object and component.
    [[noreturn]] void FailSetting(const std::string& what) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Most components of a UI scene have no step of their own; the world
    // skips those, as their class's registration found (ComponentRegistry.h).
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Frame routines owned by this component.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

private:
    friend class World;
    friend struct WorldAccess;
    friend class GameObject;
    friend class RoutineScheduler;
    GameObject* owner = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledNotified = false;   // OnEnable delivered and OnDisable not yet
    bool noOwnUpdate = false, noOwnLateUpdate = false;   // set when added, from its class
    int executionOrder = 0;
    uint64_t creationSeq = 0;
    int updateSlot = -1;
    int routineCount = 0;
};
