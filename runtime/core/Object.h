#pragma once
// The base of everything that lives in a scene (objects and components).
//
// Liveness is tracked by a small shared "lifeline" that the object clears when
// it is destroyed. A Ref<T> holds the lifeline, not the object, so it reads
// empty afterwards instead of dangling. This is the generation-checked handle
// idea in its simplest C++ form: no slot table, one pointer test per access.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/core/BlockPool.h"

class Object {
public:
    struct Lifeline { Object* target; };

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects come and go by the dozen per clear: their memory is pooled.
    static void* operator new(size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* block, size_t size) noexcept { BlockPool::Release(block, size); }

    uint64_t GetInstanceID() const { return instanceId; }
    const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline; }
    // True once Destroy has been asked for (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested; }

protected:
    friend class World;
    friend struct WorldAccess;
    bool destroyRequested = false;
    // A recycled object (World::Recycle) ends as a destroyed one does: every
    // Ref to it reads empty. Taken again, it gets the next instance id, as a
    // new object made at that moment would.
    void LeaveIdentity();
    void TakeNewIdentity();

private:
    uint64_t instanceId;
    std::shared_ptr<Lifeline> lifeline;
};
