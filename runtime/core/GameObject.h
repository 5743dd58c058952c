#pragma once
// GameObject: a named node of the scene tree holding a Transform and components.
//   GameObject::Create(name, parent)      a new empty object in the active scene
//   SetActive / activeSelf / activeInHierarchy
//   AddComponent<T>() / GetComponent<T>() / GetComponentInChildren<T>(includeInactive)
//   GetComponentsInChildren<T>(includeInactive)   depth-first, own object first
//   GetComponentInParent<T>()                     own object first, then up the tree
//   Path()                                        names from the root joined by '/'
//   GameObject::Find(path)                        an active object by path
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/Transform.h"

class GameObject final : public Object {
public:
    std::string name;

    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    static GameObject* Find(const std::string& path);

    Transform* transform() const { return transformComponent; }
    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool value);
    // A template under Resources: never awakened, never updated, only copied.
    bool isTemplate() const { return templateObject; }

    template <class T> T* AddComponent();
    Component* AddComponent(const std::string& typeName);   // null for an unknown type
    template <class T> T* GetComponent() const;
    Component* GetComponent(const std::string& typeName) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    std::string Path() const;

private:
    friend class World;
    friend struct WorldAccess;
    explicit GameObject(std::string n) : name(std::move(n)) {}
    Component* Attach(std::unique_ptr<Component> c);
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;
    template <class T> T* FirstInChildren(bool includeInactive) const;

    Transform* transformComponent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    int ownedSlot = -1;   // where the world keeps it
    uint64_t originalId = 0;   // a copy: the instance id of what Instantiate copied
    bool selfActive = true;
    bool hierarchyActive = true;
    bool templateObject = false;
    bool dontDestroyOnLoad = false;
};

template <class T> T* GameObject::AddComponent() {
    return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <class T> T* GameObject::GetComponent() const {
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !hierarchyActive) return;
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transformComponent->Children()) child->gameObject()->CollectInChildren(out, includeInactive);
}

// The same order as CollectInChildren, stopping at the first: no list is made.
template <class T> T* GameObject::FirstInChildren(bool includeInactive) const {
    if (!includeInactive && !hierarchyActive) return nullptr;
    for (auto& c : components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    for (Transform* child : transformComponent->Children())
        if (T* t = child->gameObject()->FirstInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    return FirstInChildren<T>(includeInactive);
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (Transform* t = transformComponent; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const { return owner->GetComponentInChildren<T>(inc); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const { return owner->GetComponentsInChildren<T>(inc); }
template <class T> T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }
