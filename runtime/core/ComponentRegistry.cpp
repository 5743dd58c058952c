#include "runtime/core/ComponentRegistry.h"

#include <map>
#include <unordered_map>

namespace {
std::map<std::string, ComponentType, std::less<>>& Table() {
    static std::map<std::string, ComponentType, std::less<>> table;
    return table;
}

// A live component's type name is its class's own constant, so its address
// finds the type again without comparing texts (every copy asks, per component).
std::unordered_map<const char*, const ComponentType*>& ByNameAddress() {
    static std::unordered_map<const char*, const ComponentType*> known;
    return known;
}
}

void ComponentRegistry::Register(ComponentType type) {
    std::string key = type.name;
    Table()[key] = std::move(type);
    ByNameAddress().clear();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::OfTypeName(const char* name) {
    auto [known, added] = ByNameAddress().try_emplace(name, nullptr);
    if (added) known->second = Find(name);
    return known->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table()) out.push_back(k);
    return out;
}
