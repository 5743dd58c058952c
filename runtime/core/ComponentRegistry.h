#pragma once
// The table of component classes by name: scene files create components by
// their type name, and each class's execution order is kept here, with
// whether the class (or a base below Component) has an Update or LateUpdate
// of its own, as the compiler sees it: the frame passes skip the others.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Component;

struct ComponentType {
    std::string name;
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;
    size_t size = 0;   // sizeof the class: a copy takes only the settings that live inside the component
    bool ownUpdate = true;
    bool ownLateUpdate = true;
};

class ComponentRegistry {
public:
    static void Register(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    // The type of a live component, given its TypeName() (a class's own
    // constant: it is looked up by address); null for a class never registered.
    static const ComponentType* OfTypeName(const char* name);
    static std::vector<std::string> Names();
};

template <class T> concept HasExecutionOrder = requires { T::executionOrder; };

// &T::Update names Component's own step exactly when no class from T down to
// Component overrides it, whatever the overriding step does (calling the base
// one included).
template <class T> constexpr bool HasOwnUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
constexpr bool HasOwnLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;

template <class T> struct ComponentRegistrar {
    ComponentRegistrar() {
        int order = 0;
        if constexpr (HasExecutionOrder<T>) order = T::executionOrder;
        ComponentRegistry::Register({T::kTypeName, order, [] { return std::make_unique<T>(); }, sizeof(T),
                                     HasOwnUpdate<T>, HasOwnLateUpdate<T>});
    }
};

// In the class's .cpp, at file scope.
#define REGISTER_COMPONENT(Type) static ComponentRegistrar<Type> componentRegistrar_##Type;
