#include "runtime/core/ComponentRegistry.h"

#include <map>

namespace {
std::map<std::string, ComponentType, std::less<>>& Table() {
    static std::map<std::string, ComponentType, std::less<>> table;
    return table;
}
}

void ComponentRegistry::Register(ComponentType type) {
    std::string key = type.name;
    Table()[key] = std::move(type);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

int ComponentRegistry::ExecutionOrderOf(const char* name) {
    const ComponentType* type = OfTypeName(name);
    return type ? type->executionOrder : 0;
}

const ComponentType* ComponentRegistry::OfTypeName(const char* name) {
    auto it = Table().find(std::string_view(name));
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}
