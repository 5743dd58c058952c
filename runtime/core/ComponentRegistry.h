#pragma once
// The table of component classes by name: scene files create components by
// their type name, and each class's execution order is kept here.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;

struct ComponentType {
    std::string name;
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;
    size_t size = 0;   // sizeof the class: a copy takes only the settings that live inside the component
};

class ComponentRegistry {
public:
    static void Register(ComponentType type);
    static const ComponentType* Find(std::string_view name);
    static int ExecutionOrderOf(const char* name);
    static std::vector<std::string> Names();
};

template <class T> concept HasExecutionOrder = requires { T::executionOrder; };

template <class T> struct ComponentRegistrar {
    ComponentRegistrar() {
        int order = 0;
        if constexpr (HasExecutionOrder<T>) order = T::executionOrder;
        ComponentRegistry::Register({T::kTypeName, order, [] { return std::make_unique<T>(); }, sizeof(T)});
    }
};

// In the class's .cpp, at file scope.
#define REGISTER_COMPONENT(Type) static ComponentRegistrar<Type> componentRegistrar_##Type;
