/*
 * Finds objects by path and components by type name, and passes creation, activation and
 * attachment on to World.
 */
#include "runtime/core/GameObject.h"

#include "runtime/core/ComponentRegistry.h"
#include "runtime/core/World.h"

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return World::CreateObject(name, parent ? parent->gameObject() : nullptr);
}

// Roots that share the first name are tried in turn until one leads to an active object.
// "Board/Container" looks for "Container" under a root "Board".
GameObject* GameObject::Find(const std::string& path) {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* root : World::Roots()) {
        if (root->name != head || !root->activeInHierarchy()) continue;
        if (slash == std::string::npos) return root;
        Transform* t = root->transform()->Find(path.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

void GameObject::SetActive(bool value) { World::SetActive(this, value); }

Component* GameObject::Attach(std::unique_ptr<Component> c) { return World::AddComponent(this, std::move(c)); }

Component* GameObject::AddComponent(const std::string& typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    return type ? Attach(type->create()) : nullptr;
}

// Compares the type name exactly, whereas the template overload's dynamic_cast also accepts
// derived classes.
Component* GameObject::GetComponent(const std::string& typeName) const {
    for (auto& c : components)
        if (typeName == c->TypeName()) return c.get();
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = name;
    // Each ancestor is put in front, so C under B under A grows from "C" to "B/C" to "A/B/C".
    for (Transform* t = transformComponent->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}
