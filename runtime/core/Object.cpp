#include "runtime/core/Object.h"

#include <unordered_map>

namespace {
uint64_t nextInstanceId = 1;
std::unordered_map<uint64_t, Object*>& Registry() {
    static std::unordered_map<uint64_t, Object*> registry;
    return registry;
}
}

Object::Object() : instanceId(nextInstanceId++), lifeline(std::make_shared<Lifeline>(Lifeline{this})) {
    Registry()[instanceId] = this;
}

Object::~Object() {
    lifeline->target = nullptr;
    Registry().erase(instanceId);
}

Object* Object::FindByInstanceID(uint64_t id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}
