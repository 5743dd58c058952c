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

// A lifeline nobody else holds is no Ref's to empty: it is kept.
void Object::LeaveIdentity() {
    if (lifeline.use_count() == 1) return;
    lifeline->target = nullptr;
    lifeline = NewLifeline(this);
}

void Object::TakeNewIdentity() { instanceId = nextInstanceId++; }

Object::~Object() { lifeline->target = nullptr; }
