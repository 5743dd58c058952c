#include "runtime/core/Object.h"

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++), lifeline(std::make_shared<Lifeline>(Lifeline{this})) {}

Object::~Object() { lifeline->target = nullptr; }
