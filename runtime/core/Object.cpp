#include "runtime/core/Object.h"

namespace {
uint64_t nextInstanceId = 1;
}

namespace {
std::shared_ptr<Object::Lifeline> NewLifeline(Object* target) {
    return std::allocate_shared<Object::Lifeline>(BlockAllocator<Object::Lifeline>(), Object::Lifeline{target});
}
}

Object::Object() : instanceId(nextInstanceId++), lifeline(NewLifeline(this)) {}

void Object::LeaveIdentity() {
    lifeline->target = nullptr;
    lifeline = NewLifeline(this);
}

void Object::TakeNewIdentity() { instanceId = nextInstanceId++; }

Object::~Object() { lifeline->target = nullptr; }
