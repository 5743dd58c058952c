#include "runtime/core/Object.h"

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++), lifeline(std::allocate_shared<Lifeline>(BlockAllocator<Lifeline>(), Lifeline{this})) {}

Object::~Object() { lifeline->target = nullptr; }
